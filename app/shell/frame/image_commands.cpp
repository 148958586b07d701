/*
 * Steps the active image through its undo history, and copies it into a new window. An undo drops
 * the selection before it takes the step, then renews what the result calls for: the palette, the
 * layout or just the picture. A duplicate enters through AdoptImage with a cloned picture and a
 * numbered name.
 */
#include "app/shell/frame/image_commands.h"

#include "app/paint/selection/floating.h"
#include "app/resources/commands.h"
#include "app/shell/document/adopt.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/messages.h"
#include "common/win/paths.h"

namespace {

// Shared by all images and not reset: copies of a.bmp and then b.bmp are a1.bmp and b2.bmp.
int duplicateCounter = 1;

// "photo.bmp" becomes "photo1.bmp".
std::string NextDuplicatePath(std::string path) {
    return path.insert(WithoutExtension(path).size(), std::to_string(duplicateCounter++));
}

}  // namespace

LRESULT CmdUndo(HWND, WORD command, WORD, HWND) {
    const bool forward = command == IDM_UNDO_FORWARD;
    if (!(forward ? CanUndoForward() : CanUndoBack()))
        return 0;
    const WaitCursor wait(ActiveSlot().slotWindow);
    DropSelection(DropMode::BeforeUndo);
    const UndoResult result = UndoStep(forward ? UndoAction::Forward : UndoAction::Back);
    // On a screen with a palette, that of a 24-bit image is chosen from its pixels.
    if (result != UndoResult::Failed && result != UndoResult::SameLook) {
        if (screenBpp <= 8 || !ActiveSlot().IsTrueColor())
            RebuildDisplayPalette();
        RefreshPaletteBar();
    }
    if (result == UndoResult::NewSize)
        RelayoutImage(activeSlot);
    else
        RepaintImage(activeSlot);
    return 0;
}

LRESULT CmdDuplicateWindow(HWND, WORD, WORD, HWND) {
    // Checked first, so that without a free slot no picture is cloned and no number used up.
    if (!HasImage() || !FindFreeImageSlot())
        return 0;
    Slot& source = ActiveSlot();
    AdoptImage({
        .picture = source.MainLayer().picture.Clone(),
        .depth = source.slotBpp,
        .path = NextDuplicatePath(source.slotPath),
        .kind = source.slotKind,
        .gifTransparent = source.gifTransparent,
    });
    return 0;
}
