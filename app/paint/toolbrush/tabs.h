// What the ToolBrush window asks of its tabs. The layer list is in shell/layers.
#pragma once

#include "app/paint/brush/brush_settings.h"
#include "app/paint/toolbrush/pages.h"
#include "common/pixels/geometry.h"
#include "common/win/controls.h"

// The Tools tab.
void SetUpToolsTab();
void SyncToolOptions();
void SlideDegrees(int position);
void SlideFade(int position);
void ChooseToolOption(int listId, int index);
LRESULT CmdDeformUndoUpdate(HWND window, WORD id, WORD notification, HWND button);
LRESULT CmdMaskMode(HWND window, WORD id, WORD notification, HWND radio);

// The Brush tab, which edits toolSlot.
void SetUpBrushTab();
void SyncBrushControls();
void PaintBrushPreview(HWND pane);
void SlideBrushValue(Track track);
void ChooseBrushStyle(int style);
void ChooseBrushFunction(BrushFunction function);
LRESULT CmdBrushValueEdit(HWND window, WORD id, WORD notification, HWND edit);
LRESULT CmdPresetButton(HWND window, WORD id, WORD notification, HWND button);

// These fill the brush style list and the paper texture list. A pen or a texture that is in use stays so at its new
// place in the list, and is given up if it has none.
void LoadPenCatalog();
void LoadAirBrushCatalog();

// The Eye tab.
void PaintLoupe(HWND pane);
void PaintEyeNumbers(HDC dc);
LRESULT CmdEyeButton(HWND window, WORD id, WORD notification, HWND button);
LRESULT MsgToolBrushRButtonDown(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
