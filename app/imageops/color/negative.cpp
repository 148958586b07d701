/*
 * Inverts the active layer in place and records the change for undo. A value v becomes 255 - v, so
 * a second run restores the colours.
 */
#include "app/imageops/color/adjustments.h"
#include "app/imageops/color/color_commands.h"
#include "app/paint/selection/floating.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/document/undo.h"

LRESULT CmdNegativeImage(HWND, WORD, WORD, HWND) {
    // Held until the function returns, so it spans the change and the recording.
    const SelectionPause pause;
    // EnsureCurrentStep has to succeed before the layer is touched; otherwise nothing changes.
    if (!HasImage() || !EnsureCurrentStep())
        return 0;
    Dib& layer = ActiveLayer().picture.dib;
    MapColors(layer, layer, NegativeTables());
    ShowNewColorTable();
    RecordUndo(UndoOp::Gray);
    return 0;
}
