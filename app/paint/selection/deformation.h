// Deforms the floating selection, or without one the layers, always from their unchanged source.
#pragma once

#include "common/pixels/deform.h"

// Whether a deformation of layers takes all of them, or the active one only.
inline bool deformAllLayers = false;

// The source is the selection's reference copy, or the current undo step, which the caller has made sure of. The angle
// is in degrees, -360 to 360. No step is recorded, and after a deformation of layers the caller lays the window out.
// False, after telling the user and with nothing changed, when memory is short.
bool DeformSelection(Deformation kind, int angle);
