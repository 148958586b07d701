#include "app/shell/document/layer_edits.h"

#include "app/shell/document/composite.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"

namespace {

// A copy of the main layer does not take its mask, which protects pixels and would hide them in an upper layer.
Layer DuplicateLayer(Slot& slot) {
    Layer copy;
    copy.layerBackColor = ActiveLayer().layerBackColor;
    copy.picture =
        slot.activeLayer == 0 ? Picture::From(ActiveLayer().picture.dib.Clone()) : ActiveLayer().picture.Clone();
    return copy;
}

// All background. With an image, that lies in the top-left corner and the rest is masked.
Layer LayerOfBackground(Slot& slot, const Dib* image) {
    Layer layer;
    layer.layerBackColor = ToBgr(newLayerColor);
    layer.picture = Picture::Like(slot.MainLayer().layerHeader(), slot.slotSize());
    if (!layer.picture)
        return layer;
    FillPixels(layer.layerBits(), layer.layerBackColor);
    if (image) {
        const Rect covered = Intersection(image->Pixels().Bounds(), layer.layerBits().Bounds());
        CopyPixels(image->Pixels().TopDown().Part(covered), layer.layerBits().TopDown().Part(covered));
        FillBytes(layer.layerMask(), 1);
        FillBytes(layer.layerMask().TopDown().Part(covered), 0);
    }
    return layer;
}

}  // namespace

bool AddLayer(NewLayer kind, const Dib* image) {
    Slot& slot = ActiveSlot();
    if (!slot.IsTrueColor())
        return false;
    if (slot.layerCount == maxLayers) {
        ReportTooManyLayers();
        return false;
    }
    Layer layer = kind == NewLayer::Duplicate ? DuplicateLayer(slot) : LayerOfBackground(slot, image);
    if (!layer.picture) {
        ReportOutOfMemory();
        return false;
    }

    // Its percent is 0, so the display stays as it is.
    slot.layers.resize(slot.layerCount++);
    slot.layers.push_back(std::move(layer));
    const bool recorded = RecordUndo(UndoOp::AddLayer);
    if (!recorded)
        slot.layers.resize(--slot.layerCount);
    FillLayerTree();
    return recorded;
}

void DeleteLayer(int index) {
    Slot& slot = ActiveSlot();
    // The top layer stays in the history. Below it the layers move down, so theirs must move with them in every step.
    if (index == slot.layerCount - 1) {
        slot.layers[index].picture = {};
    } else {
        slot.layers.erase(slot.layers.begin() + index);
        for (UndoSnapshot& step : undoRecords[activeSlot].steps) {
            if (index < std::ssize(step.layers))
                step.layers.erase(step.layers.begin() + index);
            if (index < std::ssize(step.percentsBefore))
                step.percentsBefore.erase(step.percentsBefore.begin() + index);
        }
    }

    --slot.layerCount;
    if (slot.activeLayer >= slot.layerCount)
        slot.activeLayer = 0;
    else if (slot.activeLayer == index)
        --slot.activeLayer;
    slot.slotModified = true;
}

bool MergeLayers() {
    Slot& slot = ActiveSlot();
    if (!slot.IsTrueColor() || slot.maxLayerPercent() == 0)
        return false;
    BlendActiveImage(Rect::Of(slot.slotSize()), MaskedPixels::Untouched, slot.MainLayer().layerBits());
    std::vector<int> percents;
    for (Layer& layer : slot.Layers())
        percents.push_back(std::exchange(layer.layerPercent, 0));
    if (!RecordUndo(UndoOp::MergeLayers))
        return false;
    undoRecords[activeSlot].steps.back().percentsBefore = std::move(percents);
    return true;
}
