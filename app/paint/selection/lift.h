// Lifts a part of the active layer into a new floating selection, after dropping any earlier one. While the brush
// colour is on, the hole takes that colour, or on an upper layer the pixels of the layer below. Points count from the
// image's top-left corner. Each returns false when nothing was lifted; lack of memory is reported to the user.
#pragma once

#include <span>

#include "common/pixels/geometry.h"

enum class LiftShape { Rectangle, Ellipse };

// These two leave what the main layer masks where it is. A box is first cut to the image.
bool LiftSelection(Rect box, LiftShape shape);
bool LiftPolygonSelection(std::span<const Point> outline);

// Lifts what a flood fill from this pixel would reach. What the active layer masks is lifted too, but leaves no hole.
bool ColourRegionSelect(Point seed);
