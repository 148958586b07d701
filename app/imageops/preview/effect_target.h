// What an effect works on, from its start to its OK or Cancel. The effect writes the "after" picture in place, always
// from the untouched "before" picture, so it can be tried again and again without loss.
#pragma once

#include "app/shell/document/undo.h"

enum class EffectScope {
    Layer,             // the active layer; a floating selection is dropped first
    SelectionOrLayer,  // the floating selection while there is one
};

// Makes what the user sees the before picture. False without an image, and after a reported lack of memory.
[[nodiscard]] bool BeginEffect(EffectScope scope);

// The rest is for the time after BeginEffect has succeeded and before the next undo step.

// The two have the same size and mask, unless a deformation has replaced the after picture.
const Picture& BeforePicture();
Picture& AfterPicture();

// Brings the display palette and the PaletteBar into line with the layer's colour table.
void ShowEffectColors();
// The same, and the image window shows the after picture.
void ShowEffectInImage();

// Makes the after picture the before picture again, in pixels, size and colours. It does not repaint.
void RevertEffect();

// The ends of an effect, each of which shows the outcome. KeepEffect records no step.
void KeepEffect();
void CommitEffect(UndoOp op);
void CancelEffect();
