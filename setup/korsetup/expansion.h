// Takes the payload's files out of the installer's resources, where they lie in the MS-LZ format.
#pragma once

#include <string>

// Writes the row's file to `target`, which is replaced only by a whole file. The system expands only files, so the
// compressed one passes through `temporary`.
[[nodiscard]] bool ExpandPayloadRow(int row, const std::string& temporary, const std::string& target);
