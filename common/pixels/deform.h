// Rotation by any angle, perspective, cylinder and skew.
#pragma once

#include "common/pixels/rotation.h"

// In the order of the menu and of the ToolBrush window's list.
enum class Deformation { Rotate, PerspectiveX, PerspectiveY, CylinderX, CylinderY, CylinderXY, SkewX, SkewY };

// Deforms pixels and mask, most strongly at an angle of fullTurn either way round. What the source does not reach is
// outside a selection and unmasked in a layer. Its bytes are 0, or `backdrop` where the deformation keeps the picture's
// size. Empty when memory is short.
Picture DeformPixels(const Picture& source, MaskKind mask, Deformation kind, int angle, uint8_t backdrop = 0);
