/*
 * Keeps a history of whole-image snapshots for each slot and moves the active image through it.
 * Record clones all layers into a new step, after MakeRoom has dropped the steps that it replaces.
 * Restore puts a neighbouring or the current step back and tells the caller what kind of change to
 * show. Both keep history.current at the step that the image was last recorded as or restored
 * from, or at 0 when there are no steps. The functions at the end compare the image with its steps
 * and lend out their pictures.
 */
#include "app/shell/document/undo.h"

#include "app/shell/document/composite.h"
#include "app/shell/document/layers.h"
#include "app/shell/document/notify.h"

namespace {

UndoRecord& History() {
    return undoRecords[activeSlot];
}

// Empty when memory is short.
std::vector<Picture> SnapshotLayers() {
    std::vector<Picture> copies;
    for (const Layer& layer : ActiveSlot().Layers())
        if (!copies.emplace_back(layer.picture.Clone()))
            return {};
    return copies;
}

// Leaves only the steps that come before the one about to be recorded.
void MakeRoom(UndoRecord& history, UndoAction action) {
    std::vector<UndoSnapshot>& steps = history.steps;
    if (action == UndoAction::Reset) {
        history = {.capacity = undoPages};
    } else if (action == UndoAction::RecordAgain) {
        // The current step goes as well, because the new one takes its place.
        steps.resize(history.current);
    } else if (history.current < history.capacity) {
        // Keeps the current step and drops those that were undone after it. Without the minimum,
        // an empty history would grow by a step that has no layers.
        steps.resize(std::min<size_t>(steps.size(), history.current + 1));
    } else {
        // A full history starts over from its last step.
        steps.erase(steps.begin(), steps.end() - 1);
    }
}

void WarnOfLastStep() {
    constexpr int beeps = 3;
    for (int beep = 0; beep < beeps; ++beep)
        MessageBeep(UINT_MAX);
}

UndoResult Record(UndoAction action, UndoOp op) {
    UndoRecord& history = History();
    // Read before current moves. With a capacity of 5 the steps run from 0 to 5; recording at 5
    // keeps only the last of them, adds the new one and leaves current at 1.
    const bool wasFull = history.current == history.capacity;
    // Recorded again, a merge's step is still that merge.
    std::vector<int> percentsBefore;
    // Taken out now, because MakeRoom drops the step that holds them.
    if (action == UndoAction::RecordAgain && history.current < std::ssize(history.steps))
        percentsBefore = std::move(history.steps[history.current].percentsBefore);
    MakeRoom(history, action);
    ActiveSlot().slotModified |= action != UndoAction::Reset;

    // Done before the cloning, so that the colour count in the snapshot covers its pixels.
    CoverUsedIndexes(Rect::Of(ActiveSlot().slotSize()));
    std::vector<Picture> layers;
    // When memory is short, the oldest steps are given up one by one. If recording still fails,
    // the history is therefore empty.
    while ((layers = SnapshotLayers()).empty() && !history.steps.empty())
        history.steps.erase(history.steps.begin());
    const bool recorded = !layers.empty();
    if (recorded)
        history.steps.push_back({std::move(layers), ActiveSlot().slotBpp, op, std::move(percentsBefore)});
    history.current = std::max(history.top(), 0);
    UpdateUndoButtons();

    if (!recorded) {
        ReportOutOfMemory();
        return UndoResult::Failed;
    }
    // Warns once, on filling the history, because the next new step would discard all but the last
    // one.
    if (beepBeforeLastUndo && action == UndoAction::Record && !wasFull && history.current == history.capacity)
        WarnOfLastStep();
    return UndoResult::SameLook;
}

bool SameColors(const UndoSnapshot& step, Slot& slot) {
    // Bgr has no place for the reserved byte of an entry, so that byte does not count as a
    // difference.
    const auto colorOf = [](RGBQUAD entry) { return ToBgr(entry); };
    const auto recorded = std::span(step.layers.front().dib.header.colors).first(ColorCount(step.depth));
    return step.depth == slot.slotBpp && std::ranges::equal(recorded, slot.Colors(), {}, colorOf, colorOf);
}

bool SameShape(const UndoSnapshot& step, Slot& slot) {
    return step.depth == slot.slotBpp && std::ssize(step.layers) == slot.layerCount &&
           step.layers.front().Extent() == slot.slotSize();
}

bool HoldsImage(const UndoSnapshot& step, Slot& slot) {
    // The table of a 24-bit image only serves its display, and is renewed without the image changing.
    return SameShape(step, slot) && (slot.IsTrueColor() || SameColors(step, slot)) &&
           std::ranges::equal(step.layers, slot.Layers(), [](const Picture& recorded, const Layer& layer) {
               return SamePixels(recorded.Pixels(), layer.picture.Pixels()) &&
                      SamePixels(recorded.Mask(), layer.picture.Mask());
           });
}

// A step of the image's own shape is copied over it, which needs no memory and so cannot fail.
bool RestoreLayers(const UndoSnapshot& step, Slot& slot) {
    if (!SameShape(step, slot)) {
        // A clone that fails is an empty picture, which ReplaceLayers refuses before it changes
        // anything.
        std::vector<Picture> copies;
        for (const Picture& layer : step.layers)
            copies.push_back(layer.Clone());
        return ReplaceLayers(std::move(copies), step.depth);
    }
    for (int i = 0; i < slot.layerCount; ++i) {
        // The header brings the step's colour table with it, from which Restore then remakes the
        // display palette.
        slot.layers[i].layerHeader() = step.layers[i].dib.header;
        CopyPixels(step.layers[i].Pixels(), slot.layers[i].layerBits());
        CopyPixels(step.layers[i].Mask(), slot.layers[i].layerMask());
    }
    CompositeLayers();
    return true;
}

// The percents change without a step, except in a merge: moving back over its step gives back those that it cleared,
// and moving forward over it clears them again. True when one was crossed.
bool CrossMerge(const UndoRecord& history, int index, Slot& slot) {
    // Moves go one step at a time. Going back, the merge is the step being left; going forward, it
    // is the one being entered. If step 4 is a merge that stored 0 and 50, moving from 4 to 3
    // gives the second layer its 50 again, and moving from 3 to 4 sets it to 0.
    const bool back = index < history.current;
    const UndoSnapshot& merge = history.steps[back ? history.current : index];
    if (index == history.current || merge.percentsBefore.empty())
        return false;
    for (size_t i = 0; i < std::min(merge.percentsBefore.size(), slot.layers.size()); ++i)
        slot.layers[i].layerPercent = back ? merge.percentsBefore[i] : 0;
    return true;
}

bool IsFilterOrColorStep(UndoOp op) {
    return op >= UndoOp::Filter;
}

UndoResult Restore(int index) {
    UndoRecord& history = History();
    // Going back from step 0, going forward from the last step and any move in an empty history
    // end here.
    if (index < 0 || index > history.top())
        return UndoResult::Failed;

    Slot& slot = ActiveSlot();
    const UndoSnapshot& step = history.steps[index];
    // These comparisons must come before RestoreLayers, which makes the image equal to the step.
    const bool newSize = step.layers.front().Extent() != slot.slotSize();
    const bool newColors = !SameColors(step, slot);
    const bool newLayers = std::ssize(step.layers) != slot.layerCount;
    // Also has to come first, since the composite in RestoreLayers reads the percents.
    const bool newPercents = CrossMerge(history, index, slot);
    const UndoOp leftOp = history.steps[history.current].stepOp;
    const bool filterCrossed =
        leftOp != step.stepOp && (IsFilterOrColorStep(leftOp) || IsFilterOrColorStep(step.stepOp));
    if (!RestoreLayers(step, slot)) {
        ReportOutOfMemory();
        return UndoResult::Failed;
    }
    slot.slotModified |= index != history.current;
    history.current = index;

    if (newColors) {
        PaletteFromColorTable();
        RefreshPaletteBar();
    }
    if (newLayers || newColors || newPercents)
        FillLayerTree();
    PaintLayerThumb();
    UpdateUndoButtons();
    // Only the first change that applies is reported, so a new size hides new colours. A change of
    // depth counts as new colours.
    return newSize         ? UndoResult::NewSize
           : newColors     ? UndoResult::NewColors
           : filterCrossed ? UndoResult::FilterCrossed
                           : UndoResult::SameLook;
}

// The mark. One past the current step when even that does not fit the image.
int backStep() {
    const Slot& slot = ActiveSlot();
    const UndoRecord& history = History();
    const auto fits = [&](const UndoSnapshot& step) {
        // A step may have more layers than the image has now. It then still holds a picture for
        // the active layer, whose index is below layerCount.
        return std::ssize(step.layers) >= slot.layerCount && step.depth == slot.slotBpp &&
               step.layers.front().Extent() == slot.slotSize();
    };
    // Walks back over an unbroken run of fitting steps. If current is 4 and step 1 has another
    // size, the mark stops at 2, even if step 0 fits again. With no steps it stays at 1, past
    // current.
    int mark = history.current + 1;
    while (mark > 0 && mark <= std::ssize(history.steps) && fits(history.steps[mark - 1]))
        --mark;
    return mark;
}

}  // namespace

UndoResult UndoStep(UndoAction action, UndoOp op) {
    if (!HasImage())
        return UndoResult::Failed;
    switch (action) {
    case UndoAction::Back: return Restore(History().current - 1);
    case UndoAction::Forward: return Restore(History().current + 1);
    case UndoAction::Restore: return Restore(History().current);
    // Reset, Record and RecordAgain all end here; op matters only to them.
    default: return Record(action, op);
    }
}

// Records a step only if the current one differs from the image in shape, pixels or masks, or in
// the colours of a palette image. An image must be open.
bool EnsureCurrentStep() {
    const UndoRecord& history = History();
    return (!history.steps.empty() && HoldsImage(history.steps[history.current], ActiveSlot())) ||
           RecordUndo(UndoOp::Edit);
}

// Needs a recorded step. The reference holds only until the history changes, as recording can
// erase or move steps.
const Picture& CurrentSnapshot(int layer) {
    return History().steps[History().current].layers[layer];
}

const Picture* MarkedSnapshot() {
    // A mark past the current step means that no step fits, and the result is null.
    const int mark = backStep();
    return mark <= History().current ? &History().steps[mark].layers[ActiveSlot().activeLayer] : nullptr;
}

// Also true when the current step does not fit, as the mark is then one past it.
bool MarkIsCurrentStep() {
    return backStep() >= History().current;
}
