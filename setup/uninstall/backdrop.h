// The uninstaller's backdrop: black fading down to blue, under the program's title.
#pragma once

#include "common/pixels/geometry.h"
#include "common/win/guards.h"

// Null when memory is short.
GdiObject<HBITMAP> MakeBackdrop(Size size);
