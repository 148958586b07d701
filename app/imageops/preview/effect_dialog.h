// The frame of every dialog that applies an effect live: the preview pane where its template has one, OK, Cancel and
// Help. A dialog brings only its own controls, whose handlers write AfterPicture() and call ShowEffect.
#pragma once

#include "app/imageops/preview/effect_target.h"
#include "app/shell/frame/help.h"
#include "common/dispatch/dispatch.h"
#include "common/win/controls.h"

// When a help viewer that was opened from the dialog is closed again.
enum class HelpCloses { Never, OnCancel, Always };

struct EffectDialog {
    const char* resource;
    EffectScope scope;
    UndoOp undoOp;
    HelpTopic help;
    HelpCloses helpCloses = HelpCloses::Never;
    bool recordsOnlyChanges = false;  // OK records no step unless ShowEffect has been called

    // Any of these may be left out.
    void (*setUp)(HWND dialog) = nullptr;
    void (*slide)(HWND dialog, Track track) = nullptr;  // a trackbar has been let go of
    void (*reset)(HWND dialog) = nullptr;               // "R" has been pressed
    std::span<const CMD> commands = {};
};

// True when it ended with OK. It does not open without an image.
bool RunEffectDialog(HWND owner, const EffectDialog& effect);

// Shows the after picture in the pane, or in the image window while there is no pane to see.
void ShowEffect(HWND dialog);
