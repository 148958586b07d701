/*
 * Creates, activates and closes the MDI child windows that show the slots. Activation by the
 * system, through MsgImageActivate, and by the program, through ActivateImage, meets in
 * MakeActive, which ends the old image's tool work before activeSlot changes and refreshes the
 * bars after it. CreateImageWindow takes the same steps itself, because making a window activates
 * others on the way. The message table at the end sends mouse, size and scroll messages to their
 * handlers elsewhere.
 */
#include "app/shell/view/image_window.h"

#include "app/paint/selection/floating.h"
#include "app/paint/selection/selection_tool.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/resources/artwork/artwork.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/document/adopt.h"
#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/frame/close_question.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/recent_files.h"
#include "app/shell/view/image_mouse.h"
#include "app/shell/view/layout.h"
#include "app/shell/view/rulers.h"
#include "common/win/window.h"

namespace {

constexpr char imageWindowClass[] = "Korvelt Childs";

// Ends what belongs to the active image alone, before another takes its place.
void LeaveImage(int slot) {
    // The calls below work on the active image, so the slot being left is made active while they
    // run. It need not be activeSlot already: CreateImageWindow passes the slot whose window is in
    // front.
    const ScopedValue leaving(activeSlot, slot);
    EndToolCapture();
    CancelCrop();
    DropSelection(DropMode::Keep);
    EraseRulerMarks();
}

void ShowActiveImageInBars() {
    EnableToolBarButtons(HasImage());
    RefreshPaletteBar();
    FillLayerTree();
    ShowToolControls();
}

void MakeActive(int slot) {
    // Activating the active image again must change nothing, or it would cut off a running drag,
    // crop or floating selection.
    if (slot == activeSlot)
        return;
    LeaveImage(activeSlot);
    activeSlot = slot;
    ShowActiveImageInBars();
    RepaintImage(slot);
}

std::optional<int> SlotInFront() {
    return SlotOfWindow(reinterpret_cast<HWND>(SendMessage(mdiClient, WM_MDIGETACTIVE, 0, 0)));
}

// A new window is maximized or minimized like the first other one that is either.
DWORD InheritedState() {
    // GetWindowLong gives 0 for a null window, so a slot without one is passed over.
    for (const Slot& slot : slots)
        if (const DWORD state = GetWindowLong(slot.slotWindow, GWL_STYLE) & (WS_MAXIMIZE | WS_MINIMIZE))
            return state;
    return 0;
}

// Asks first and destroys afterwards; false means that the image stays open. A running drag is
// ended even before the question, so it is over whatever the answer.
bool CloseImage(int slot) {
    EndToolCapture();
    if (!AgreesToClose(slot))
        return false;
    if (slot == activeSlot)
        CancelCrop();
    EraseRulerMarks();

    const HWND window = slots[slot].slotWindow;
    FreeSlotHistory(slot);
    SendMessage(mdiClient, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    // Destroying the window lets the system bring another to the front, and that one becomes
    // active. With none left the choice falls on slot 0.
    MakeActive(SlotInFront().value_or(0));
    // When the last image was in slot 0, MakeActive(0) has found nothing to change and returned
    // early, so the bars are brought up to date here.
    if (!HasImage())
        ShowActiveImageInBars();
    return true;
}

// The message is not passed on to the default procedure, which would close the window even after a
// refusal. Only CloseImage destroys it.
LRESULT MsgImageClose(HWND window, UINT, WPARAM, LPARAM) {
    if (const std::optional<int> slot = SlotOfWindow(window))
        CloseImage(*slot);
    return 0;
}

LRESULT MsgImageActivate(HWND window, UINT, WPARAM, LPARAM activated) {
    // Both the window that loses the activation and the one that gains it get this message; lparam
    // names the one that gains it.
    if (const std::optional<int> slot = SlotOfWindow(window); slot && reinterpret_cast<HWND>(activated) == window)
        MakeActive(*slot);
    return 0;
}

LRESULT MsgImagePaint(HWND window, UINT, WPARAM, LPARAM) {
    // Made even when no slot is found: it validates the window, and without that the system would
    // send WM_PAINT again and again.
    const PaintDC dc(window);
    if (const std::optional<int> slot = SlotOfWindow(window))
        PaintImageView(dc, *slot);
    return 0;
}

// Painting covers every pixel.
LRESULT MsgImageEraseBkgnd(HWND, UINT, WPARAM, LPARAM) {
    return TRUE;
}

constexpr CMD rgcmdImage[] = {forwardEditCommands, forwardViewCommands};
constexpr CMDI cmdiImage{rgcmdImage, edwpMDIChild};

constexpr MSD rgmsdImage[] = {
    {WM_COMMAND, MsgCommand<cmdiImage>},   {WM_CLOSE, MsgImageClose},
    {WM_MDIACTIVATE, MsgImageActivate},    {WM_PAINT, MsgImagePaint},
    {WM_ERASEBKGND, MsgImageEraseBkgnd},   {WM_SIZE, MsgImageSize},
    {WM_HSCROLL, MsgImageScroll},          {WM_VSCROLL, MsgImageScroll},
    {WM_SETCURSOR, MsgImageSetCursor},     {WM_MOUSEMOVE, MsgImageMouseMove},
    {WM_LBUTTONDOWN, MsgImageLButtonDown}, {WM_LBUTTONUP, MsgImageLButtonUp},
    {WM_RBUTTONDOWN, MsgImageRButtonDown}, {WM_CAPTURECHANGED, MsgImageCaptureChanged},
};
constexpr MSDI msdiImage{rgmsdImage, edwpMDIChild};

}  // namespace

bool RegisterImageWindowClass() {
    return RegisterWindowClass({
        .name = imageWindowClass,
        .procedure = WindowProc<msdiImage>,
        .style = 0,
        .icon = MAKEINTRESOURCE(IDI_IMAGE_WINDOW),
        .smallIcon = "IDI_CHILDICON",
    });
}

bool CreateImageWindow(int index) {
    // Without an MDI client the slot simply has no window, which is no failure. Layout and
    // repainting skip such a slot.
    if (!mdiClient)
        return true;
    // The image in front is left before the window is made, while its state is still intact.
    // MakeActive can't do this later, as activeSlot is set directly below.
    if (const std::optional<int> previous = SlotInFront())
        LeaveImage(*previous);

    Slot& slot = slots[index];
    const Rect client = ClientRect(mdiClient);
    const Size size = FittedWindowSize(index, {client.width - 1, client.height - 1});
    // Messages sent during the creation arrive before slotWindow is assigned, so the layout is
    // done explicitly further down.
    slot.slotWindow = CreateWindowEx(WS_EX_CLIENTEDGE | WS_EX_MDICHILD, imageWindowClass, "",
                                     WS_CHILD | WS_VISIBLE | WS_BORDER | InheritedState(), CW_USEDEFAULT, CW_USEDEFAULT,
                                     size.width, size.height, mdiClient, nullptr, ThisModule(), nullptr);
    if (!slot.slotWindow)
        return false;

    // The window may have inherited the maximized state. Noted here, it keeps the next size
    // message from being taken for a change to or from maximized.
    slot.maximizedFlag = IsZoomed(slot.slotWindow);
    // Making the window may have activated others on the way.
    activeSlot = index;
    RelayoutImage(index);
    ShowActiveImageInBars();
    if (slot.ownsFile && IsImageFormat(FormatOf(slot.slotKind)))
        AddRecentFile(slot.slotPath);
    return true;
}

bool CloseAllImages() {
    for (int slot = 0; slot < slotCount; ++slot)
        if (slots[slot].InUse() && !CloseImage(slot))
            return false;
    return true;
}

void ActivateImage(int slot) {
    // The message normally leads to MakeActive through MsgImageActivate, and the call below then
    // returns at once. That call matters for a slot without a window.
    if (const HWND window = slots[slot].slotWindow)
        SendMessage(mdiClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    MakeActive(slot);
}

bool FindOpenImage(const std::string& path) {
    const std::optional<int> slot = SlotOfPath(path);
    if (!slot)
        return false;
    if (IsIconic(slots[*slot].slotWindow))
        ShowWindow(slots[*slot].slotWindow, SW_RESTORE);
    ActivateImage(*slot);
    return true;
}
