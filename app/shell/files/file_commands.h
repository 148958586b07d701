// The commands that bring images into the editor and take them out.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "app/shell/document/image_format.h"

// Opens a file in a new image window, or tells the user why not.
bool LoadImageFile(const std::string& path, FormatId format);

// File > Save for the active image. False when it failed or was cancelled.
bool SaveActiveImage();

// The image dialogs with their preview, for a caller that only wants a name.
std::optional<std::string> ChooseImageToOpen(HWND owner);
std::optional<std::string> ChooseImageToSave(HWND owner);

LRESULT CmdNewImage(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdOpen(HWND owner, WORD command, WORD notification, HWND control);
// The log of a batch conversion tells the frame so when it closes.
LRESULT CmdBatchLogClosed(HWND frame, WORD command, WORD notification, HWND control);
LRESULT CmdSave(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdLoadPalette(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdSavePalette(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdScreenCapture(HWND owner, WORD command, WORD notification, HWND control);
