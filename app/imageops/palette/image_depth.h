// The depth of the active image.
#pragma once

#include "common/pixels/dib.h"

// How a picture is reduced to 16 or 2 colours, by a change of depth or by a paste.
constexpr int defaultLockHighColors = 5, defaultNearestRgbValue = 50;
inline int lockHighColors = defaultLockHighColors, nearestRgbValue = defaultNearestRgbValue;

// Brings one-byte pixels down to a depth of 4 or 1, in place. False when memory is short.
[[nodiscard]] bool ReduceColors(Dib& dib, int depth);

// Gives the image another depth; below 24 bits only its main layer remains. It neither records a step nor repaints.
// False, with the image as it was, when memory is short.
[[nodiscard]] bool ConvertImageDepth(int depth);
