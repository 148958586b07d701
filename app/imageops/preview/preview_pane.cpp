/*
 * Runs the before and after panes of an effect dialog from two values shared by all dialogs: the
 * zoom, which PreviewInit sets anew, and whether the pane is shown. PreviewInit reads the before
 * picture, so BeginEffect must have succeeded by then. While the pane is hidden, the image window
 * shows the effect in its place.
 */
#include "app/imageops/preview/preview_pane.h"

#include "app/imageops/preview/effect_target.h"
#include "app/imageops/preview/picture_pane.h"
#include "app/resources/dialogs/color_effects.h"
#include "common/win/controls.h"
#include "common/win/window.h"

namespace {

// In screen pixels, whatever the dialog's font.
constexpr int paneHeight = 308;

int previewZoom = actualSizeZoom;
// Kept from one dialog to the next.
bool previewShown = true;

// Never enlarges, and leaves the smallest zoom to the "-" button.
int FittingZoom(Size picture, Size pane) {
    int zoom = actualSizeZoom;
    // Stopping one step above the smallest zoom means that a very large picture may still be cut
    // off by the pane.
    while (zoom > smallestZoom + 1 &&
           (ToWindowLength(picture.width, zoom) > pane.width || ToWindowLength(picture.height, zoom) > pane.height))
        --zoom;
    return zoom;
}

void ShowPane(HWND dialog, bool show) {
    ShowControls(dialog,
                 {IDC_PANE_FRAME, IDC_PANE_BEFORE_LABEL, IDC_PANE_BEFORE, IDC_PANE_AFTER_LABEL, IDC_PANE_AFTER,
                  IDC_PANE_ZOOM_IN, IDC_PANE_ZOOM_LABEL, IDC_PANE_ZOOM_OUT, IDC_PANE_RESET},
                 show);
    // The height changes relative to the present one, so a second call with the same `show` would
    // grow or shrink the dialog again.
    const Rect place = WindowRect(dialog);
    ResizeWindow(dialog, {place.width, place.height + (show ? paneHeight : -paneHeight)});
}

}  // namespace

void PreviewInit(HWND dialog) {
    const HWND picture = GetDlgItem(dialog, IDC_PANE_BEFORE);
    if (!picture)
        return;
    previewZoom = FittingZoom(BeforePicture().Extent(), ClientRect(picture).Extent());
    // The dialog comes up with its pane visible, so just the hidden state needs work here.
    if (!previewShown)
        ShowPane(dialog, false);
}

bool IsPreviewShown(HWND dialog) {
    return previewShown && GetDlgItem(dialog, IDC_PANE_AFTER);
}

void PreviewPaint(HWND dialog, int picture) {
    const Picture& shown = picture == IDC_PANE_BEFORE ? BeforePicture() : AfterPicture();
    PaintZoomedPicture(GetDlgItem(dialog, picture), shown.dib, previewZoom);
}

LRESULT CmdPreviewZoom(HWND dialog, WORD command, WORD, HWND) {
    StepZoom(previewZoom, command == IDC_PANE_ZOOM_IN);
    PreviewPaint(dialog, IDC_PANE_BEFORE);
    PreviewPaint(dialog, IDC_PANE_AFTER);
    return 0;
}

LRESULT CmdPreviewShowHide(HWND dialog, WORD, WORD, HWND) {
    previewShown = !previewShown;
    ShowPane(dialog, previewShown);
    // ShowEffect had no need to draw in the image window while the pane was visible, so the window
    // has to catch up now.
    if (!previewShown)
        ShowEffectInImage();
    return 0;
}
