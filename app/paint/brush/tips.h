// Brush tips: square 8-bit bitmaps, with a grey colour table, that say how strongly each pixel under them is painted.
// Size gives the side, intensity the strength in the middle, hardness how far in the edges fade, and opacity how few
// holes there are. The holes are drawn with rand().
#pragma once

#include "app/paint/brush/brush_settings.h"
#include "common/pixels/dib.h"

// Both give an empty bitmap when memory is short.

// A tip that fades on all sides, in the shape of its style. `customPen` is stretched to the size, and counts only for a
// custom style; it is 0 where the pen does not paint.
Dib MakeTip(const BrushSettings& settings, const Dib& customPen);

// A square tip for the bands of a frame. With one soft side the fade is twice as long as with two.
enum class SoftSides { LeftAndRight, TopAndBottom, Right, Left, Bottom, Top };
Dib MakeEdgeTip(const BrushSettings& settings, SoftSides sides);
