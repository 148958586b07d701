// The uninstaller's backdrop: black fading down to blue, under the program's title.
#pragma once

#include "common/pixels/geometry.h"
#include "common/win/guards.h"

// Makes the picture. Null when memory is short.
GdiObject<HBITMAP> Loading(Size size);
