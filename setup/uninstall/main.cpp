// The uninstaller's main window, which takes the user from step to step.
#include "common/dispatch/dispatch.h"
#include "common/win/text.h"
#include "setup/shared/main_window.h"
#include "setup/uninstall/backdrop.h"
#include "setup/uninstall/resource.h"
#include "setup/uninstall/steps.h"

namespace {

GdiObject<HBITMAP> backdropBitmap;
Size backdropSize;

void RemoveIfConfirmed() {
    if (Confirm(mainWindow, "Are you sure you want to remove Korvelt software?", "Uninstall"))
        StartStep(CmdCop(), tickInterval);
    else
        DestroyWindow(mainWindow);
}

void RunStep(Step step) {
    if (step != Step::DeletionTick)
        StopStepTimer();
    switch (step) {
    case Step::Confirmation: return RemoveIfConfirmed();
    case Step::DeletionTick: return disp();
    case Step::Removed:
        return EndWithMessage("Korvelt software was successfully removed from your computer", "Uninstall",
                              MB_ICONWARNING);
    case Step::NotFound: return EndWithMessage("No file was deleted.\nProgram will exit", "Uninstall", MB_ICONWARNING);
    case Step::Canceled: return EndWithMessage("Program will exit", "Uninstall canceled", MB_ICONWARNING);
    }
}

LRESULT MsgCreate(HWND window, UINT, WPARAM, LPARAM) {
    CoverScreen(window, HWND_TOPMOST);
    backdropSize = ScreenSize();
    backdropBitmap = Loading(backdropSize);
    StartStep(Step::Confirmation);
    return 0;
}

LRESULT MsgTimer(HWND, UINT, WPARAM timer, LPARAM) {
    RunStep(static_cast<Step>(timer));
    return 0;
}

LRESULT MsgPaint(HWND, UINT, WPARAM, LPARAM) {
    paintMap(backdropBitmap.get(), backdropSize);
    return 0;
}

constexpr CMD rgcmdMain[] = {{IDM_EXIT, CmdExit}};
constexpr CMDI cmdiMain{rgcmdMain, edwpWindow};

constexpr MSD rgmsdMain[] = {
    {WM_CREATE, MsgCreate}, {WM_COMMAND, MsgCommand<cmdiMain>}, {WM_DESTROY, MsgDestroy}, {WM_TIMER, MsgTimer},
    {WM_PAINT, MsgPaint},
};
constexpr MSDI msdiMain{rgmsdMain, edwpWindow};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return RunMainWindow(LoadText(IDS_APP_NAME), WindowProc<msdiMain>, IDI_UNINSTALL,
                         WS_POPUPWINDOW | WS_DLGFRAME | WS_MINIMIZEBOX);
}
