/*
 * Shows the shared error boxes and the wait cursor. Without a frame the boxes do not appear, so
 * errors reported before it exists pass in silence.
 */
#include "app/shell/frame/messages.h"

#include "app/shell/document/notify.h"
#include "app/shell/document/slots.h"
#include "app/shell/frame/frame.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "libs/msgtext/msgtext.h"

HWND MessageOwner() {
    const HWND working = WorkingWindow();
    return working ? working : frameWindow;
}

namespace {

int ShowErrorBox(const std::string& text, const char* caption) {
    return frameWindow ? ShowMessage(MessageOwner(), text, caption, MB_ICONERROR) : 0;
}

}  // namespace

int ErrorBoxById(UINT id) {
    // An id outside the range gets the text of IDS_UNDEFINED_ERROR, the last one in it.
    const bool known = id >= IDS_NOT_A_DIB && id <= IDS_UNDEFINED_ERROR;
    return ShowErrorBox(LoadText(known ? id : IDS_UNDEFINED_ERROR), frameClassName.c_str());
}

void ShowNumberedError(UINT id, const char* extra) {
    if (frameWindow)
        ZelMessages(MessageOwner(), id, extra, MB_ICONERROR);
}

void ShowFileError(const std::string& text) {
    ShowErrorBox(text, "File error");
}

void ReportOutOfMemory() {
    ShowNumberedError(MSG_OUT_OF_MEMORY);
}

void ReportNoFreeSlot() {
    ShowErrorBox("Too much open files.\nClose some files and then try again.", "Error");
}

void ReportTooManyLayers() {
    ShowErrorBox(Format("An image can have no more than %d layers.", maxLayers), "Error");
}

void BeginWait(HWND window) {
    // While the mouse is captured the system sends no WM_SETCURSOR, so no window under the pointer
    // replaces the hourglass. EndWait has to follow, or the capture stays.
    SetCapture(window);
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

void EndWait() {
    ReleaseCapture();
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
