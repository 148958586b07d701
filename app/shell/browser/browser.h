// The image browser: a folder tree, and the thumbnails of a folder's pictures.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "common/pixels/geometry.h"
#include "common/win/controls.h"

// Both are saved in the settings file. The folders are the last ones browsed, the most recent first.
inline Size thumbSize{100, 100};
inline std::array<std::string, 5> browserFolders;

constexpr Range thumbSideRange{10, 500};

// Registers the browser's own class and that of its ViewerBar.
bool RegisterViewerClass();

LRESULT CmdImagesViewer(HWND owner, WORD command, WORD notification, HWND control);
