// Compiled image files, for use in other programs: for each image its width and height as 32-bit numbers, and then the
// pixels of its main layer as they lie in memory.
#pragma once

#include <span>
#include <string>

#include "app/shell/document/slots.h"

// Slots that are not in use are left out.
[[nodiscard]] bool WriteCompiledFile(const std::string& path, std::span<Slot> images);
