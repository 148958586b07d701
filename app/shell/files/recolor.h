// Gives the active image the colours that a file has brought or demanded.
#pragma once

#include "app/shell/document/undo.h"

// Whether the main layer has these very pixels, colours and depth. `dib` has its size and bit count.
bool MainLayerHolds(const Dib& dib, int depth);

// `dib` takes the place of the main layer's pixels, whose size and bit count it has, as a step that can be undone.
// No selection may float. After a failure, which the user is told of, the image is as it was.
bool RecolorMainLayer(const Dib& dib, int depth, UndoOp op);
