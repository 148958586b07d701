#include "app/shell/frame/startup.h"

#include <commctrl.h>

#include "app/paint/brush/tool_settings.h"
#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/bars/frame_bars.h"
#include "app/shell/browser/browser.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/frame_window.h"
#include "app/shell/frame/hand_off.h"
#include "app/shell/frame/messages.h"
#include "app/shell/options/settings_file.h"
#include "app/shell/view/image_window.h"
#include "common/pixels/page_buffer.h"
#include "common/win/installation.h"
#include "common/win/paths.h"
#include "common/win/registry.h"
#include "common/win/text.h"
#include "libs/msgtext/msgtext.h"

namespace {

std::string FindProgramFolder() {
    const std::string installed =
        ReadKeyText(OpenKey(HKEY_LOCAL_MACHINE, appPathsKey), appPathsFolderValue).value_or("");
    return installed.empty() ? CurrentFolder() : installed;
}

bool RegisterClasses() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    return RegisterFrameClass() && RegisterImageWindowClass() && RegisterBarClasses() && RegisterViewerClass() &&
           RegisterToolBrushClass();
}

// The window itself, or the nearest of its parents, that has a command table.
HWND CommandTarget(HWND window) {
    while (window && !IsEditorWindow(window))
        window = GetAncestor(window, GA_PARENT);
    return window;
}

// In a text field Delete, Ctrl+C and their like are about the text, not about the picture.
bool IsTyping(const MSG& message) {
    const bool functionKey = message.wParam >= VK_F1 && message.wParam <= VK_F24;
    return !functionKey && (SendMessage(message.hwnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL);
}

bool TranslateKey(HACCEL accelerators, MSG& message) {
    if (message.message != WM_KEYDOWN || IsTyping(message))
        return false;
    const HWND target = CommandTarget(message.hwnd);
    return target && TranslateAccelerator(target, accelerators, &message);
}

// Large buffers that a command releases serve the commands that follow for so long; then the pages go back to the
// system.
constexpr uint32_t sparePagesMs = 1000;

// Whether the spare pages have been kept long enough. While no message comes in, it waits for that.
bool SparesAreDue() {
    const std::optional<uint32_t> held = SparePages::HeldFor();
    return held && (*held >= sparePagesMs || MsgWaitForMultipleObjectsEx(0, nullptr, sparePagesMs - *held, QS_ALLINPUT,
                                                                         MWMO_INPUTAVAILABLE) == WAIT_TIMEOUT);
}

int RunMessageLoop() {
    const HACCEL accelerators = LoadAccelerators(ThisModule(), frameClassName.c_str());
    const SparePages spares;
    MSG message{};
    for (;;) {
        if (SparesAreDue())
            SparePages::Release();
        if (GetMessage(&message, nullptr, 0, 0) <= 0)
            break;
        if (TranslateMDISysAccel(mdiClient, &message) || TranslateKey(accelerators, message))
            continue;
        // Alt and a letter open the frame's menu from the ToolBrush window too.
        if (message.message == WM_SYSCHAR && GetAncestor(message.hwnd, GA_ROOT) == toolBrushWindow)
            message.hwnd = frameWindow;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int RunEditor(const char* commandLine) {
    frameTitle = LoadText(IDS_FRAME_TITLE);
    frameClassName = LoadText(IDS_FRAME_CLASS);
    programFolder = FindProgramFolder();

    // By class alone, as the caption changes while an image window is maximized.
    const HWND previousFrame = FindWindow(frameClassName.c_str(), nullptr);
    const std::optional<std::string> path = CommandLinePath(commandLine);
    if (!path)
        ZelMessages(nullptr, MSG_CANNOT_OPEN_FILE, nullptr, MB_ICONERROR);
    if (previousFrame && (!path || HandOff(commandLine, *path, previousFrame)))
        return 0;

    SaveLoadSettings(SettingsAccess::Read);
    InitToolSettings();
    if (!RegisterClasses() || !CreateFrameWindow())
        return 0;
    if (path)
        OpenFirstPicture(commandLine, *path);
    return RunMessageLoop();
}
