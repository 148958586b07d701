// The history of each image: whole snapshots of all its layers, one after every operation.
#pragma once

#include <array>
#include <vector>

#include "app/shell/document/slots.h"

enum class UndoOp {
    Rerecord = 0,
    NewImage = 50,
    AddLayer = 51,
    MergeLayers = 53,
    Edit = 100,  // masks, fills, colour table entries, Buttonize, the colour sweep
    Stroke = 101,
    Shape = 102,
    Border = 103,
    BracketBorder = 104,
    DropSelection = 106,
    TransformAll = 200,  // and crop
    TransformLayer = 201,
    SliderEffect = 202,
    Resize = 204,
    CanvasSize = 205,
    Depth = 206,
    Filter = 2000,
    ColorEffect = 2001,
    ColorAdjust = 2002,
    Gray = 2003,
    LoadPalette = 2004,
};

struct UndoSnapshot {
    std::vector<Picture> layers;
    int depth = 0;
    UndoOp stepOp = UndoOp::NewImage;
    // A merge sets every percent to 0. Its step keeps the percents of the layers before, for Undo to give back; no
    // other step has any.
    std::vector<int> percentsBefore;
};

// Every step is whole. There are none only after memory ran so short that not even one could be kept.
struct UndoRecord {
    std::vector<UndoSnapshot> steps;
    int capacity = 0;  // the highest index that a step may have
    int current = 0;   // the step that the image shows

    int top() const { return static_cast<int>(steps.size()) - 1; }
};

constexpr int maxUndoPages = 50;

inline int undoPages = 10;
inline bool beepBeforeLastUndo = false;
inline std::array<UndoRecord, slotCount> undoRecords;

inline bool CanUndoBack() {
    return undoRecords[activeSlot].current > 0;
}
inline bool CanUndoForward() {
    return undoRecords[activeSlot].current < undoRecords[activeSlot].top();
}

enum class UndoAction {
    Reset,        // forget the history and record its first step
    Record,       // add a step after the current one, and mark the image modified
    RecordAgain,  // record into the current step
    Back,
    Forward,
    Restore,  // put the current step back, to take back a preview
};

// What an action has changed in the image. FilterCrossed: neither size nor colours, but the step left or entered is a
// filter or a colour operation, so a display palette chosen from the pixels is out of date.
enum class UndoResult { Failed, SameLook, FilterCrossed, NewColors, NewSize };

// Works on the active image. Lack of memory is reported to the user. The three restoring actions rebuild the display
// buffer and palette, and refresh the PaletteBar and the layer list; the caller repaints or lays out the window.
UndoResult UndoStep(UndoAction action, UndoOp op = UndoOp::Rerecord);

inline bool RecordUndo(UndoOp op) {
    return UndoStep(UndoAction::Record, op) != UndoResult::Failed;
}

// Makes sure that the current step holds the image as it is now, by recording one if something has changed it without
// a step. An effect calls this first, and gives up if it fails.
[[nodiscard]] bool EnsureCurrentStep();

// A layer as the current step holds it. Only after EnsureCurrentStep has succeeded, and until the next recording.
const Picture& CurrentSnapshot(int layer);

// The mark is the earliest step from which on the active layer has kept its present size and depth.
// The restoring brush paints from it; null when no step fits the layer. While the mark is the current step that brush
// has nothing to restore, and its strokes and shapes are not recorded.
const Picture* MarkedSnapshot();
bool MarkIsCurrentStep();
