// Drives the real Korvelt.exe in a copy of the program folder, which is also the test's current directory.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/paint/toolbrush/control_ids.h"
#include "app/resources/commands.h"
#include "app/shell/bars/bar_layout.h"
#include "app/shell/document/slots.h"
#include "tests/support/desktop.h"
#include "tests/support/host.h"
#include "tests/support/pictures.h"

// Writes an uncompressed BMP file. Below 24 bits the depth is that of the bitmap's colour count.
void WriteBmp(const std::string& path, const Dib& dib);

// For any bar, horizontal or vertical.
void ClickBarButton(HWND bar, int button);

class EditorTest : public testing::Test {
protected:
    EditorTest();
    // Fails the test if the editor has crashed, or has been left waiting in a dialog.
    void TearDown() override;

    // Waits until the frame is up. A test may change the program folder's files before.
    void Start(const std::string& arguments = "");
    // Closes the frame, with no image modified, and waits for the process to end.
    void Quit();

    // Writes the bitmap as a BMP file and opens it, starting the editor if need be.
    void Open(const Dib& dib, const std::string& name = "picture.bmp");
    void OpenFile(const std::string& name);
    // Leaves the file's path for the next IDM_HAND_OFF, starting the editor if need be.
    void HandOff(const std::string& name);

    // Runs a frame command that asks nothing.
    void Command(WORD command);
    // Runs one that opens a dialog or a message box, and returns that.
    Dialog Ask(WORD command, const std::string& caption = "");
    Dialog NextDialog(const std::string& caption = "") { return WaitForDialog(editor->Id(), caption); }
    // Answers the message box that is open and returns its text.
    std::string Answer(int button = IDOK);

    // Saves the active image to its own file and reads that with ImageMagick.
    Dib Saved();
    Rows SavedRows() { return RowsOf(Saved().Pixels()); }

    // The active image window, or null; and all of them.
    HWND ImageWindow();
    std::vector<HWND> ImageWindows();
    // From the active image window's caption.
    std::string ImagePath();
    Size ImageSize();
    // The active image's view, provided that the rulers are shown and it is not scrolled.
    Viewport View();

    // The mouse on pixels of the active image, counted from its top-left corner, through View().
    void ClickImage(Point pixel) { DragImage({pixel}); }
    void RightClickImage(Point pixel) { RightClick(ImageWindow(), View().ToWindow(pixel)); }
    void DragImage(std::vector<Point> pixels);

    // Waits for the active image window to show these pixels from the view's top-left corner on.
    testing::AssertionResult Shows(const Dib& expected);

    std::string StatusText(int part);

    // The window of "ToolBar", "StyleBar", "ImageBar" or "PaletteBar", docked or floating.
    HWND Bar(const char* name);
    // Clicks a button, which toggles a latching one, and returns when it has acted or is asking something.
    void PressButton(ToolBarIndex button) { ClickBarButton(Bar("ToolBar"), button); }
    void PressButton(StyleBarIndex button) { ClickBarButton(Bar("StyleBar"), button); }
    void PressButton(ImageBarIndex button) { ClickBarButton(Bar("ImageBar"), button); }
    // Makes a tool current, whichever was before. A floating selection is dropped.
    void ChooseTool(StyleBarIndex button);

    // Give a role of the active image a colour, as 0xRRGGBB at 24 bits and as an index below, or switch the brush or
    // transparent colour on or off. Each leaves the PaletteBar on the pen.
    void SetRoleRgb(ColorRole role, int rgb);
    void SetRoleIndex(ColorRole role, int index);
    void SwitchRole(ColorRole role);
    // The role that the PaletteBar shows and a pick sets.
    void ChooseRole(ColorRole role);
    // Gives the system's colour box, which is open, this 0xRRGGBB and accepts it; or cancels it.
    void AnswerColorBox(int rgb);
    void CancelColorBox() { WaitForColorBox().Close(IDCANCEL); }
    Dialog WaitForColorBox();

    // The ToolBrush window. Its controls can be worked whichever tab is shown.
    Dialog ToolBrushWindow() { return {Bar("ToolBrush")}; }
    void ShowTab(ToolBrushTab tab);
    // Picks an item of one of its lists, by number or by the option's own enum.
    void ChooseOption(ToolBrushControl list, auto item) { ToolBrushWindow().Select(list, static_cast<int>(item)); }
    // Gives the current tool a brush of this size without holes or soft edges.
    void SetSolidBrush(int size);
    // In the layer list, from 0.
    void ChooseLayer(int index);
    // Adds a layer of this 0xRRGGBB, makes it the active one and gives it a percent.
    void AddColoredLayer(int rgb, int percent);

    ScratchFolder folder;
    std::optional<Process> editor;
    HWND frame = nullptr;
};
