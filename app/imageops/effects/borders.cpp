// The border around the whole layer, and those along the edges of a colour.
#include "app/imageops/effects/animation.h"
#include "app/imageops/effects/effect_commands.h"
#include "app/paint/brush/objects.h"
#include "app/paint/selection/floating.h"
#include "app/resources/commands.h"
#include "app/shell/document/composite.h"
#include "app/shell/document/undo.h"

// The frame is as large as the whole slot. The pause lasts until the function returns, so both the
// drawing and the undo record fall within it.
LRESULT CmdAddBorder(HWND, WORD, WORD, HWND) {
    if (!HasImage())
        return 0;
    const SelectionPause pause;
    FrameObject border = RectangleObject(Rect::Of(ActiveSlot().slotSize()));
    border.clip = true;
    DrawFrameObject(border);
    ShowEdit();
    RecordUndo(UndoOp::Border);
    return 0;
}

LRESULT CmdBracketBorder(HWND, WORD command, WORD, HWND) {
    // IDM_BRACKET_BORDER_IN outlines with the brush colour, any other command with the transparent
    // one.
    AnimateImage(AnimationMode::Outline, RoleColor(command == IDM_BRACKET_BORDER_IN ? brushRole : transparentRole));
    return 0;
}
