// The colour-band effect and the outline, with the options of the Animation dialog.
#pragma once

#include "app/shell/colors/color_roles.h"
#include "common/pixels/picture.h"
#include "libs/dibkit/dibkit.h"

enum AnimationColor { animFrom, animTo, animTransparent, animationColorCount };

inline SweepSide animSide = SweepSide::Bottom;
inline SweepArea animArea = SweepArea::Opaque;
inline std::array<uint8_t, 3> animIncrease{1, 1, 1};  // of red, green and blue
inline std::array<ImageColor, animationColorCount> animColors;

// Works in place on a picture of the active image's depth. Pixels of the `transparent` colour are its background.
// False, after telling the user, when memory is short.
bool ApplyAnimations(Picture& picture, MaskKind mask, AnimationMode mode,
                     ImageColor transparent = RoleColor(transparentRole));

// The same on the floating selection or else the active layer, as a whole command: it is shown and recorded.
void AnimateImage(AnimationMode mode, ImageColor transparent);
