// The installer's main window, which takes the user from step to step.
#include <windows.h>

#include <commctrl.h>

#include "common/dispatch/dispatch.h"
#include "common/win/text.h"
#include "setup/korsetup/resource.h"
#include "setup/korsetup/steps.h"
#include "setup/shared/main_window.h"

namespace {

constexpr Size backdropSize{800, 600};
constexpr std::string_view supportAddress = KORVELT_SUPPORT_ADDRESS;

GdiObject<HBITMAP> backdropBitmap;

std::string FailureText() {
    std::string text = "An error occurred, and Korvelt was not completely installed.\n";
    text += "For setup instructions, please e-mail the error message to ";
    return text.append(supportAddress.empty() ? "whoever supplied Korvelt to you." : supportAddress);
}

void RunStep(Step step) {
    if (step != Step::ExpansionTick)
        StopStepTimer();
    switch (step) {
    case Step::Agreement: return StartStep(CmdAgree());
    case Step::Destination: return StartStep(CmdDir());
    case Step::Expansion: return StartStep(CmdCop());
    case Step::ExpansionTick: return ExpansionTick();
    case Step::Installed:
        // Topmost, or the window of the shortcuts' folder, which is just opening, may cover it.
        return EndWithMessage("Korvelt was successfully installed", "Setup", MB_ICONINFORMATION | MB_TOPMOST);
    case Step::Failed: return EndWithMessage(FailureText(), "Setup error", MB_ICONWARNING);
    case Step::Canceled: return EndWithMessage("Program will exit", "Setup canceled", MB_ICONWARNING);
    }
}

LRESULT MsgCreate(HWND window, UINT, WPARAM, LPARAM) {
    CoverScreen(window, HWND_TOP);
    backdropBitmap.reset(LoadBitmap(ThisModule(), MAKEINTRESOURCE(IDB_BACKDROP)));
    StartStep(Step::Agreement);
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

constexpr CMD rgcmdMain[] = {{IDM_EXIT_SETUP, CmdExit}};
constexpr CMDI cmdiMain{rgcmdMain, edwpWindow};

constexpr MSD rgmsdMain[] = {
    {WM_CREATE, MsgCreate}, {WM_COMMAND, MsgCommand<cmdiMain>}, {WM_DESTROY, MsgDestroy}, {WM_TIMER, MsgTimer},
    {WM_PAINT, MsgPaint},
};
constexpr MSDI msdiMain{rgmsdMain, edwpWindow};

}  // namespace

LRESULT CmdCancelSetup(HWND dialog, WORD, WORD, HWND) {
    if (Confirm(dialog, "Are you sure you want to cancel the setup?", "Question"))
        EndDialog(dialog, IDCANCEL);
    return 0;
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    InitCommonControls();
    return RunMainWindow(LoadText(IDS_APP_NAME), WindowProc<msdiMain>, IDI_SETUP, WS_POPUP);
}
