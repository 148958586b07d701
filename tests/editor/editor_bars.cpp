// The driver's use of the bars and the colour dialogs.

#include <windows.h>

#include <colordlg.h>

#include "app/resources/dialogs/colors.h"
#include "common/win/controls.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

namespace {

// The side is read from the bar's present shape, not from the editor's settings. A bar 40 wide and
// 300 high gives Left, whichever edge it lies along; a wide or square one gives Top.
DockSide SideOf(HWND bar) {
    const Rect client = ClientRect(bar);
    return client.height > client.width ? DockSide::Left : DockSide::Top;
}

}  // namespace

// The button's rectangle depends on which way the bar runs, so the side is measured again at each
// click.
void ClickBarButton(HWND bar, int button) {
    Click(bar, ButtonRect(button, SideOf(bar)).Origin() + Point{buttonSize / 2, buttonSize / 2});
}

HWND EditorTest::Bar(const char* name) {
    if (const HWND docked = FindWindowEx(frame, nullptr, name, nullptr))
        return docked;
    // A floating bar is a top-level window, so the search goes on from the last match until one is
    // owned by the frame. The owner test passes over windows of the same class that belong to
    // something else.
    for (HWND window = nullptr; (window = FindWindowEx(nullptr, window, name, nullptr));)
        if (GetWindow(window, GW_OWNER) == frame)
            return window;
    return nullptr;
}

void EditorTest::ChooseTool(StyleBarIndex button) {
    // Whether that one goes down or comes up, the wanted button is up afterwards.
    PressButton(button == fillToolButton ? penToolButton : fillToolButton);
    PressButton(button);
}

// The role has to be chosen before the command, since the colour box receives no role of its own.
// Ending on the pen role gives later steps a known start.
void EditorTest::SetRoleRgb(ColorRole role, int rgb) {
    ChooseRole(role);
    Deliver(frame, WM_COMMAND, IDM_SYSTEM_COLOR_BOX);
    AnswerColorBox(rgb);
    ChooseRole(penRole);
}

void EditorTest::SetRoleIndex(ColorRole role, int index) {
    const Dialog map = Ask(IDM_COLOR_MAP, "color map");
    map.Press(IDC_COLORMAP_PEN + role);
    // The map has 16 cells to a row, 20 pixels apart. Index 35 is column 3 of row 2, so the click
    // goes to (77, 57).
    Click(map.window, {17 + index % 16 * 20, 17 + index / 16 * 20});
    map.Close();
    ChooseRole(penRole);
}

void EditorTest::SwitchRole(ColorRole role) {
    constexpr Point onStrip{150, 15};
    ChooseRole(role);
    RightClick(Bar("PaletteBar"), Oriented(onStrip, SideOf(Bar("PaletteBar"))));
    ChooseRole(penRole);
}

void EditorTest::ChooseRole(ColorRole role) {
    Dialog{Bar("PaletteBar")}.Select(roleComboId, role);
}

Dialog EditorTest::WaitForColorBox() {
    Dialog box;
    // The condition stores each dialog it finds in `box`, and having the red field tells the
    // colour box from another dialog that may still be open.
    EXPECT_TRUE(WaitUntil([&] { return (box = OpenDialog(editor->Id())).Control(COLOR_RED) != nullptr; }))
        << "no colour box";
    return box;
}

void EditorTest::AnswerColorBox(int rgb) {
    const Dialog box = WaitForColorBox();
    ASSERT_TRUE(box);
    // The colour is 0xRRGGBB, so 0x204060 is typed as 32, 64 and 96. Red is not masked, and bits
    // above the lower 24 would spoil it.
    SetControlText(box.window, COLOR_RED, std::to_string(rgb >> 16));
    SetControlText(box.window, COLOR_GREEN, std::to_string(rgb >> 8 & 0xFF));
    SetControlText(box.window, COLOR_BLUE, std::to_string(rgb & 0xFF));
    box.Close();
}
