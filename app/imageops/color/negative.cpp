#include "app/imageops/color/adjustments.h"
#include "app/imageops/color/color_commands.h"
#include "app/imageops/preview/effect_target.h"
#include "app/paint/selection/floating.h"
#include "app/shell/document/composite.h"

LRESULT CmdNegativeImage(HWND, WORD, WORD, HWND) {
    const SelectionPause pause;
    if (!HasImage() || !EnsureCurrentStep())
        return 0;
    Dib& layer = ActiveLayer().picture.dib;
    MapColors(layer, layer, NegativeTables());
    // A selection's indexes are shown in the image's colours, and a copy of it must be too.
    for (Picture* selection : {&floatPicture, &floatOrigPicture})
        std::ranges::copy(layer.header.colors, selection->dib.header.colors);
    ShowEffectColors();
    ShowEdit();
    RecordUndo(UndoOp::Gray);
    return 0;
}
