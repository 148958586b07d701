// The colour-band effect and the outline, with the options of the Animation dialog.
#pragma once

#include "common/pixels/picture.h"
#include "libs/dibkit/dibkit.h"

// What a picture's mask is: a layer's, or the inside of a floating selection.
enum class MaskKind { Layer, Selection };

// Works in place on a picture of the active image's depth. False, after telling the user, when memory is short.
bool ApplyAnimations(Picture& picture, MaskKind mask, AnimationMode mode);

// The dialog for the text tool: it only stores the options.
void ShowAnimationOptions(HWND owner);
