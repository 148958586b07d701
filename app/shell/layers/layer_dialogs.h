// The dialogs for a new layer and a new mask. Each leaves its colour in newLayerColor or maskDialogColor.
#pragma once

#include <windows.h>

#include <optional>

#include "app/shell/document/blend.h"

// False after Cancel.
bool AskForLayerColor(HWND owner);

// For the active layer. Nothing after Cancel.
std::optional<MaskMode> AskForMaskLook(HWND owner);
