// The dialogs of File > Preferences, and the about box.
#pragma once

#include <windows.h>

#include <array>

// BMP, GIF, JPEG, PNG, PPM, TGA, PCX and TIFF. Saved in the settings file.
inline std::array<bool, 8> fileAssocChecks{};

LRESULT CmdGeneralOptions(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdGridOptions(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdImageCompression(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdFileAssociation(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdAbout(HWND owner, WORD command, WORD notification, HWND control);
