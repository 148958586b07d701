// The commands that flip, mirror and turn by a quarter.
#include "app/imageops/geometry/geometry_commands.h"
#include "app/imageops/geometry/reshape.h"
#include "app/paint/selection/floating.h"
#include "app/paint/selection/transforms.h"
#include "app/resources/commands.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"

namespace {

Transform TransformOf(WORD command) {
    switch (command) {
    case IDM_FLIP: return Transform::Flip;
    case IDM_MIRROR: return Transform::Mirror;
    default: return Transform::QuarterTurn;
    }
}

// The order matters: the fade comes off before floatPicture is read, and goes back on only after
// the selection has restarted with the transformed picture.
void TransformSelection(Transform transform) {
    const SelectionPause pause;
    // A fade is taken off meanwhile, or its darkened pixels would become the reference copy.
    const int fade = fadeLevel;
    if (fade > 0)
        FadeSelection(0);
    if (transform != Transform::QuarterTurn)
        ApplySelectionDeform();
    RestartSelection(TransformPicture(floatPicture, transform, statusProgress));
    if (fade > 0)
        FadeSelection(fade);
}

void TransformImage(Transform transform) {
    if (!TransformLayers(transform, rotateAllLayers))
        return ReportOutOfMemory();
    // A quarter turn of the main layer turns 300 x 200 into 200 x 300, and the upper layers are
    // refitted to that. So it is recorded for all layers and shown as a new layout, even when only
    // the active layer was turned.
    const bool turned = transform == Transform::QuarterTurn;
    RecordUndo(rotateAllLayers || turned ? UndoOp::TransformAll : UndoOp::TransformLayer);
    if (turned)
        ShowNewLayout();
    else
        ShowEdit();
}

}  // namespace

LRESULT CmdFlipRotate(HWND, WORD command, WORD, HWND) {
    // A floating selection takes precedence, and the layers then stay as they are. With neither
    // selection nor image nothing happens.
    if (floatActive())
        TransformSelection(TransformOf(command));
    else if (HasImage())
        TransformImage(TransformOf(command));
    return 0;
}

LRESULT CmdRotateAllLayers(HWND, WORD, WORD, HWND) {
    // Only sets what the next flip or turn of the image does; a floating selection ignores it.
    rotateAllLayers = !rotateAllLayers;
    return 0;
}
