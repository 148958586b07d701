/*
 * Carries out the menu commands for zoom, rulers, grid and window arrangement. They change shared
 * settings or the active image and leave the layout to the image windows.
 */
#include "app/shell/view/view_commands.h"

#include "app/shell/document/slots.h"
#include "app/shell/frame/frame.h"
#include "app/shell/view/image_window.h"
#include "app/shell/view/view_options.h"
#include "common/win/window.h"

LRESULT CmdZoom(HWND, WORD command, WORD, HWND) {
    // Commands from IDM_ZOOM_OUT_ACTUAL on count one less, so that one shares its index with the
    // command before it. Were it the first command + 5, both would give 4.
    SetZoom(command - IDM_ZOOM_FIRST - (command >= IDM_ZOOM_OUT_ACTUAL));
    return 0;
}

LRESULT CmdRulerGrid(HWND, WORD command, WORD, HWND) {
    bool& shown = command == IDM_RULER ? rulersShown : gridShown;
    shown = !shown;
    // The switches hold for all windows, and the rulers also change the room for the image.
    RelayoutAllImages();
    return 0;
}

LRESULT CmdFitToImage(HWND frame, WORD, WORD, HWND) {
    const HWND window = ActiveSlot().slotWindow;
    if (!window)
        return 0;
    if (IsIconic(window))
        ShowWindow(window, SW_SHOWNORMAL);
    if (IsZoomed(window)) {
        ShowError(frame, "Window was maximized!!!", "Warning");
        return 0;
    }
    // The zoom must be set first, because FittedWindowSize measures the view at its current zoom.
    SetZoom(actualSizeZoom);
    PlaceWindow(window, Rect::Of(FittedWindowSize(activeSlot, ClientRect(mdiClient).Extent())));
    return 0;
}

LRESULT CmdTile(HWND, WORD, WORD, HWND) {
    SendMessage(mdiClient, WM_MDITILE, MDITILE_VERTICAL, 0);
    return 0;
}

LRESULT CmdCascade(HWND, WORD, WORD, HWND) {
    SendMessage(mdiClient, WM_MDICASCADE, 0, 0);
    return 0;
}

LRESULT CmdArrangeIcons(HWND, WORD, WORD, HWND) {
    SendMessage(mdiClient, WM_MDIICONARRANGE, 0, 0);
    return 0;
}

LRESULT CmdCloseAll(HWND, WORD, WORD, HWND) {
    CloseAllImages();
    return 0;
}
