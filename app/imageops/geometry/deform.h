// Rotation by any angle, perspective, cylinder and skew.
#pragma once

#include "common/pixels/picture.h"

// In the order of the menu and of the ToolBrush window's list.
enum class Deformation { Rotate, PerspectiveX, PerspectiveY, CylinderX, CylinderY, CylinderXY, SkewX, SkewY };

// A deformation is at its strongest at this angle, either way round.
constexpr int fullTurn = 360;

// What a picture's mask is: a layer's, or the outside of a floating selection.
enum class MaskKind { Layer, Selection };

// Deforms pixels and mask. What the source does not reach is outside a selection and unmasked in a layer. Its bytes are
// 0, or `backdrop` where the deformation keeps the picture's size. Empty when memory is short.
Picture DeformPixels(const Picture& source, MaskKind mask, Deformation kind, int angle, uint8_t backdrop = 0);
