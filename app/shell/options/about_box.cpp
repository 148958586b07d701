// The about box. What it says of the maker, and the page that it opens, are settings of the build.

#include <windows.h>

#include <shellapi.h>

#include "app/resources/dialogs/options.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/options/option_dialogs.h"
#include "common/win/controls.h"
#include "common/win/paths.h"
#include "common/win/window.h"

namespace {

constexpr char makerInformation[] = KORVELT_MAKER;
// When this is empty, the page button opens the readme instead.
constexpr std::string_view makerPage = KORVELT_MAKER_PAGE;

// True if the shell started the file. ShellExecute returns a value above 32 on success and an
// error code otherwise, though its type is a handle.
bool ShellOpen(HWND dialog, const std::string& file, const std::string& parameters = "") {
    constexpr INT_PTR highestError = 32;
    return reinterpret_cast<INT_PTR>(ShellExecute(dialog, "open", file.c_str(), parameters.c_str(),
                                                  programFolder.c_str(), SW_SHOWNORMAL)) > highestError;
}

bool OpenMakerPage(HWND dialog) {
    // Tried in this order, with the page as the parameter. The first browser that starts ends the
    // search, and the message comes only after both have failed.
    for (const char* browser : {"Iexplore.exe", "Netscape.exe"})
        if (ShellOpen(dialog, browser, std::string(makerPage)))
            return true;
    ShowMessage(dialog, "Error while opening Netscape.exe or Iexplore.exe", nullptr, MB_OK);
    return false;
}

bool OpenReadme(HWND dialog) {
    // Opened by the program that Windows has for its type, from the editor's own folder.
    const std::string readme = JoinPath(programFolder, "readme.wri");
    if (ShellOpen(dialog, readme))
        return true;
    ShowNumberedError(MSG_CANNOT_OPEN_FILE, readme.c_str());
    return false;
}

LRESULT MsgAboutInit(HWND dialog, UINT, WPARAM, LPARAM) {
    SetControlText(dialog, IDC_ABOUT_MAKER, makerInformation);
    return TRUE;
}

LRESULT CmdMakerPage(HWND dialog, WORD command, WORD, HWND) {
    // The dialog closes only if something was opened; after a failure it stays up. It ends with
    // the button's id, by which CmdAbout tells this from OK and Cancel.
    if (makerPage.empty() ? OpenReadme(dialog) : OpenMakerPage(dialog))
        EndDialog(dialog, command);
    return 0;
}

constexpr CMD rgcmdAbout[] = {{IDC_ABOUT_PAGE, CmdMakerPage}, {{IDOK, IDCANCEL}, CmdEndDialog}};
constexpr CMDI cmdiAbout{rgcmdAbout};

constexpr MSD rgmsdAbout[] = {{WM_INITDIALOG, MsgAboutInit}, {WM_COMMAND, MsgCommand<cmdiAbout>}};
constexpr MSDI msdiAbout{rgmsdAbout};

}  // namespace

LRESULT CmdAbout(HWND owner, WORD, WORD, HWND) {
    if (RunDialog<msdiAbout>("DIALOGAUTHOR", owner) == IDC_ABOUT_PAGE)
        ShowWindow(frameWindow, SW_MINIMIZE);
    return 0;
}
