// Nearest-neighbour scaling.
#pragma once

#include "common/pixels/picture.h"
#include "common/pixels/progress.h"

// Scales pixels and mask by NearestSteps. Empty when memory is short.
Picture ResizePicture(const Picture& source, Size size, Progress progress = {});
