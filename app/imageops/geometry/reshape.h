// Changes to the shape of the active image's layers. Each takes all layers or none: when memory is short it returns
// false and the image is as it was. None records a step, repaints or tells the user.
#pragma once

#include "common/pixels/transform.h"

// Takes every layer, or the active one only. The upper layers are then cut or filled up to the main layer's size.
[[nodiscard]] bool TransformLayers(Transform transform, bool allLayers);

[[nodiscard]] bool ResizeImageLayers(Size size);

// Puts the image's top-left corner at `place` on a canvas of the brush colour, which the upper layers mask.
[[nodiscard]] bool ExpandImageCanvas(Size canvas, Point place);
