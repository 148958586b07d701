// Custom pens and paper textures as images that can be edited, and their catalogues.
#pragma once

#include <windows.h>

#include "app/paint/toolbrush/pen_formats.h"

// The kind that the two dialogs start with.
inline DataKind dataKind = DataKind::Pen;

// Makes a pen or a texture an open image.
void CreatePenImage(Dib stencil, DataKind kind, const std::string& path, bool fromFile);

LRESULT CmdNewPenData(HWND owner, WORD command, WORD notification, HWND control);
// Also takes the two commands for the preset of toolSlot. Returns 1 when a file has been read or written.
LRESULT CmdPenAirbrushFile(HWND owner, WORD command, WORD notification, HWND control);
LRESULT CmdUsedPenData(HWND owner, WORD command, WORD notification, HWND control);
