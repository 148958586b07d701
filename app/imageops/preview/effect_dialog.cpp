/*
 * Runs the dialogs of all effects on one frame with a shared preview. RunEffectDialog begins the
 * effect and puts its description in `running`, where the message handlers find it. They deal with
 * the common buttons and pass other commands, the set-up, reset and finished slides on to the
 * effect. ShowEffect notes that something has changed, which can decide whether the effect is
 * committed at the end.
 */
#include "app/imageops/preview/effect_dialog.h"

#include "app/imageops/preview/preview_pane.h"
#include "app/resources/dialogs/color_effects.h"

namespace {

// Only one effect dialog is open at a time.
struct {
    const EffectDialog* effect = nullptr;
    bool changed = false;
} running;

LRESULT CmdPreviewReset(HWND dialog, WORD, WORD, HWND) {
    if (running.effect->reset)
        running.effect->reset(dialog);
    RevertEffect();
    PreviewPaint(dialog, IDC_PANE_AFTER);
    return 0;
}

LRESULT CmdHelp(HWND, WORD, WORD, HWND) {
    ShowHelp(running.effect->help);
    return 0;
}

// Builds the effect's own command table on the spot and sends the command through it.
LRESULT CmdOwnControl(HWND dialog, WORD command, WORD notification, HWND control) {
    const CMDI table{running.effect->commands};
    return DispCommand(&table, dialog, MAKEWPARAM(command, notification), reinterpret_cast<LPARAM>(control));
}

// The last entry spans all ids, so it has to stay behind the specific ones.
constexpr CMD rgcmdEffect[] = {
    {{IDOK, IDCANCEL}, CmdEndDialog},
    {IDHELP, CmdHelp},
    {{IDC_PANE_ZOOM_IN, IDC_PANE_ZOOM_OUT}, CmdPreviewZoom},
    {IDC_PANE_SHOW_HIDE, CmdPreviewShowHide},
    {IDC_PANE_RESET, CmdPreviewReset},
    {{0, MAXWORD}, CmdOwnControl},
};
constexpr CMDI cmdiEffect{rgcmdEffect};

LRESULT MsgInitDialog(HWND dialog, UINT, WPARAM, LPARAM) {
    PreviewInit(dialog);
    if (running.effect->setUp)
        running.effect->setUp(dialog);
    return TRUE;
}

LRESULT MsgHScroll(HWND dialog, UINT, WPARAM wparam, LPARAM lparam) {
    if (const std::optional<Track> track = FinishedTrack(wparam, lparam); track && running.effect->slide)
        running.effect->slide(dialog, *track);
    return 0;
}

LRESULT MsgDrawItem(HWND dialog, UINT, WPARAM picture, LPARAM) {
    PreviewPaint(dialog, static_cast<int>(picture));
    return TRUE;
}

constexpr MSD rgmsdEffect[] = {
    {WM_INITDIALOG, MsgInitDialog},
    {WM_COMMAND, MsgCommand<cmdiEffect>},
    {WM_HSCROLL, MsgHScroll},
    {WM_DRAWITEM, MsgDrawItem},
};
constexpr MSDI msdiEffect{rgmsdEffect};

}  // namespace

bool RunEffectDialog(HWND owner, const EffectDialog& effect) {
    if (!BeginEffect(effect.scope))
        return false;
    // Also sets `changed` back to false. The pointer must be in place before the dialog starts,
    // since its first message already uses it.
    running = {&effect};
    const HelpWatch help;
    const bool accepted = RunDialog<msdiEffect>(effect.resource, owner) == IDOK;

    if (effect.helpCloses == HelpCloses::Always || (effect.helpCloses == HelpCloses::OnCancel && !accepted))
        help.CloseIfAsked();
    if (!accepted)
        CancelEffect();
    else if (running.changed || !effect.recordsOnlyChanges)
        CommitEffect(effect.undoOp);
    return accepted;
}

void ShowEffect(HWND dialog) {
    running.changed = true;
    // With the preview hidden, the effect is shown in the image itself.
    if (!IsPreviewShown(dialog))
        return ShowEffectInImage();
    ShowEffectColors();
    PreviewPaint(dialog, IDC_PANE_AFTER);
}
