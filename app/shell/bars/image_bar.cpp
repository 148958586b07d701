// The ImageBar: six numbered buttons that scroll over the stored images, and quick changes to what is pasted.

#include "app/paint/selection/floating.h"
#include "app/paint/selection/transforms.h"
#include "app/resources/artwork/artwork.h"
#include "app/resources/strings.h"
#include "app/shell/bars/bar_records.h"
#include "app/shell/bars/stored_images.h"
#include "app/shell/colors/color_edits.h"
#include "app/shell/document/undo.h"
#include "app/shell/frame/drawing.h"
#include "app/shell/frame/messages.h"
#include "app/shell/frame/painting.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

constexpr uint8_t imageGroup = 1;

// A button's position here is its ImageBarIndex and also its place in the strip, so the three must
// agree. WorkOnImage sends some of the ids as commands; the numbered images have id 0 and get
// their status text from StoredImageStatus.
constexpr BarButton buttons[] = {
    gripButton,
    {"Prev. colors", IDS_PREVIOUS_COLORS, ButtonKind::Arrow},
    {"Next colors", IDS_NEXT_COLORS, ButtonKind::Arrow},
    {"Rotate left-right", IDM_MIRROR},
    {"Rotate up-down", IDM_FLIP},
    {"Rotate vert-horiz", IDM_QUARTER_TURN},
    {"Color Mask", IDM_COLOR_MASK},
    {"Undo selection", IDM_UNDO_FORWARD},
    {"Add tool image", IDS_ADD_BAR_IMAGE},
    {"Save tool image", IDS_SAVE_BAR_IMAGE},
    {"Remove tool image", IDS_REMOVE_BAR_IMAGE},
    separatorButton,
    {"Move up", IDS_SCROLL_BAR_IMAGES, ButtonKind::Repeating},
    {"Image 0", 0, ButtonKind::Latching, imageGroup},
    {"Image 1", 0, ButtonKind::Latching, imageGroup},
    {"Image 2", 0, ButtonKind::Latching, imageGroup},
    {"Image 3", 0, ButtonKind::Latching, imageGroup},
    {"Image 4", 0, ButtonKind::Latching, imageGroup},
    {"Image 5", 0, ButtonKind::Latching, imageGroup},
    {"Move down", IDS_SCROLL_BAR_IMAGES, ButtonKind::Repeating},
    gripButton,
};

constexpr int shownImages = lastImageButton - firstImageButton + 1;
// The furthest scroll, at which the lowest numbered button shows the last entry. With 20 entries
// it would be 14, showing 14 to 19.
constexpr int lastScrollTop = std::ssize(barImages) - shownImages;
constexpr COLORREF loadedNumberColor = RGB(0, 128, 0);

int barScrollTop = 0;

// The first entry counts as selected from the start, but no button is latched until one has been pressed.
std::optional<int> barSelImage = 0;
// Kept apart from `pressed`, which covers only the six buttons in view and so cannot tell that a
// selected image has been scrolled away.
bool selectionLatched = false;

// Scrolled to 4, button 15 stands for entry 6.
int EntryOn(int button) {
    return barScrollTop + button - firstImageButton;
}

// An entry can be selected while it is empty, so both are checked before it is used.
bool HasSelectedImage() {
    return barSelImage && barImages[*barSelImage].dib;
}

void ReportNoImageSelected() {
    ShowMessage(MessageOwner(), "No image selected", "Information", MB_ICONINFORMATION);
}

void UndoSelection() {
    if (floatActive() || !undoRecords[activeSlot].steps.empty())
        UndoSelectionDeform();
    else
        ReportNoImageSelected();
}

void AddToolImage() {
    SendFrameCommand(IDM_ADD_BAR_IMAGE);
    // Gives the focus to the bar, wherever the command has left it.
    SetFocus(imageBar.hwnd);
}

void SaveToolImage() {
    if (!floatActive())
        return;
    // Only an entry that already holds an image is written to. With an empty entry or none
    // selected, the change is applied to the selection instead.
    if (HasSelectedImage())
        SaveSelectionAsBarImage(*barSelImage);
    else
        ApplySelectionDeform();
}

void RemoveToolImage() {
    if (!HasSelectedImage())
        return ReportNoImageSelected();
    // The entry is emptied but stays selected, so pressing the button again reports that there is
    // no image.
    barImages[*barSelImage] = {};
    DropSelection(DropMode::Discard);
}

void WorkOnImage(int button) {
    switch (button) {
    case previousColorsButton: return ShiftImageColors(ColorShift::Previous);
    case nextColorsButton: return ShiftImageColors(ColorShift::Next);
    case undoSelectionButton: return UndoSelection();
    case addBarImageButton: return AddToolImage();
    case saveBarImageButton: return SaveToolImage();
    case removeBarImageButton: return RemoveToolImage();
    // Mirror, flip, quarter turn and colour mask come here, as their ids are frame commands.
    default: return SendFrameCommand(buttons[button].id);
    }
}

void ToggleStoredImage(int button) {
    const int entry = EntryOn(button);
    // Toggle has already changed the button's state, so this reads the new one.
    selectionLatched = imageBar.pressed[button];
    barSelImage = selectionLatched ? std::optional(entry) : std::nullopt;
    // Checked only after the selection is recorded: an empty entry, or any entry while no image is
    // open, can be selected but pastes nothing.
    if (!barImages[entry].dib || !HasImage())
        return;
    if (selectionLatched)
        PasteBarImage(entry);
    else
        DropSelection(DropMode::Discard);
}

void ScrollStoredImages(int by) {
    barScrollTop = std::clamp(barScrollTop + by, 0, lastScrollTop);
    // A latch belongs to a button but the selection to an entry, so it is worked out anew. With
    // entry 3 selected, scrolling from 0 to 1 moves the latch from button 16 to 15. Out of view,
    // no button is latched but the entry stays selected.
    for (int button = firstImageButton; button <= lastImageButton; ++button)
        imageBar.pressed[button] = selectionLatched && EntryOn(button) == barSelImage;
}

void ImageBarButton(BarRecord&, int button) {
    // Tested first, because moveDownButton is 19 and would pass for a numbered image below.
    // Scrolling and selecting work without an open image; the other buttons do nothing then.
    if (button == moveUpButton || button == moveDownButton)
        ScrollStoredImages(button == moveUpButton ? -1 : 1);
    else if (button >= firstImageButton)
        ToggleStoredImage(button);
    else if (HasImage())
        WorkOnImage(button);
    RedrawBar(imageBar);
}

std::string StoredImageStatus(int button) {
    if (button < firstImageButton || button > lastImageButton)
        return {};
    const int entry = EntryOn(button);
    return barImages[entry].dib ? Format("Loaded image %d: %s", entry, barImages[entry].barImageName.c_str())
                                : Format("Image %d was not loaded", entry);
}

// Within its button. Two digits stand a little further left on a horizontal bar.
Point NumberOrigin(const std::string& number, bool latched) {
    constexpr Point oneDigit{7, 4}, twoDigitsAcross{3, 4}, twoDigitsDown{4, 4};
    const Point twoDigits = IsVertical(imageBar.side) ? twoDigitsDown : twoDigitsAcross;
    // A latched button adds one pixel each way, so the number moves with its sunken picture: "12"
    // on a horizontal bar goes from (3, 4) to (4, 5).
    return (number.size() == 1 ? oneDigit : twoDigits) + Point{latched, latched};
}

// Called by DrawContents after the pictures, so the numbers lie on top of them in the same buffer.
void DrawImageBarNumbers(HDC dc) {
    for (int button = firstImageButton; button <= lastImageButton; ++button) {
        const int entry = EntryOn(button);
        const std::string number = std::to_string(entry);
        DrawLabel(dc, ButtonRect(button, imageBar.side).Origin() + NumberOrigin(number, imageBar.pressed[button]),
                  number, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)),
                  barImages[entry].dib ? loadedNumberColor : sysColors.darkShadow);
    }
}

// The selected image has a deeper frame than other latched buttons.
LRESULT MsgImageBarPaint(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // The common painting comes first, as it draws the ordinary sunken bevel that the darker one
    // then covers.
    MsgBarPaint(window, message, wparam, lparam);
    for (int button = firstImageButton; button <= lastImageButton; ++button)
        if (imageBar.pressed[button])
            DrawBarBevel(imageBar, ButtonRect(button, imageBar.side), sysColors.darkShadow, sysColors.highlight);
    return 0;
}

constexpr MSD rgmsdImageBar[] = {{WM_PAINT, MsgImageBarPaint}, {WM_CLOSE, MsgBarClose<IDM_IMAGE_BAR>}};

}  // namespace

// While an arrow is held, an interval of 100 milliseconds scrolls ten entries a second.
// MsgBarTimer takes any other timer number for a tooltip's, so this one must differ from those.
constexpr BarDesign imageBarDesign{
    .className = "ImageBar",
    .childId = 702,
    .stripResource = IDB_IMAGEBAR,
    .buttons = buttons,
    .act = ImageBarButton,
    .messages = rgmsdImageBar,
    .commands = rgcmdFrameBar,
    .paint = DrawImageBarNumbers,
    .statusText = StoredImageStatus,
    .repeatTimer = 375,
    .repeatInterval = 100,
};
