// Adding, removing, merging and replacing the layers of the active image. Whatever runs out of memory leaves the image
// as it was.
#pragma once

#include <functional>
#include <vector>

#include "app/shell/document/slots.h"

// The background of the next new layer, and the colour of the next new mask.
inline COLORREF newLayerColor = RGB(5, 0, 0);
inline COLORREF maskDialogColor = RGB(255, 0, 0);

// Gives the active image these pictures as its layers, all of one size, and this depth. This is the only way in which
// an image changes its size, depth or number of layers. It rebuilds the display buffer, but neither records an undo
// step, nor repaints, nor reports a failure. An empty picture among them stands for lack of memory.
[[nodiscard]] bool ReplaceLayers(std::vector<Picture> pictures, int depth);

// The same with a picture made from each layer. `rebuild` is also given the layer's index.
[[nodiscard]] bool RebuildLayers(const std::function<Picture(Layer&, int)>& rebuild);

// Gives the main layer the look that a new image starts with.
void InitMainLayerLook();

// The caller shows the change that each of the following two makes.

// Makes newLayerColor the active layer's background, and on an upper layer paints the masked pixels with it.
void ApplyLayerBackground();

// For dibkit's fill and sweep on the active layer. On an upper layer they set the mask under all that they paint, which
// would hide it. Inside this scope that mask is inverted, so that their paint shows as the pen's does.
class RevealingPaint : Pinned {
public:
    RevealingPaint();
    ~RevealingPaint();
};
