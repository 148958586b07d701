/*
 * Times compositing and the recording of an undo step on the picture as the active image. Each row
 * holds its own BenchImage, which frees the slot's history when the row ends, so layers added by
 * one row do not burden the next.
 */
#include "app/shell/document/composite.h"
#include "app/shell/document/layer_edits.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/undo.h"
#include "bench/bench.h"
#include "bench/bench_image.h"

namespace {

const BenchRow oneLayer("CompositeLayers, one layer", [] {
    BenchImage image;
    return BestOfFive(CompositeLayers);
});

const BenchRow threeLayers("CompositeLayers, three blended layers", [] {
    BenchImage image;
    Require(AddLayer(NewLayer::Duplicate) && AddLayer(NewLayer::Duplicate));
    for (Layer& layer : ActiveSlot().Layers())
        layer.layerPercent = 40;
    return BestOfFive(CompositeLayers);
});

const BenchRow undoStep("recording an undo step", [] {
    BenchImage image;
    // Only RecordUndo is timed; the UndoStep call runs before each run, off the clock.
    return BestOfFive([] { Require(RecordUndo(UndoOp::Edit)); }, [] { UndoStep(UndoAction::Reset); });
});

}  // namespace
