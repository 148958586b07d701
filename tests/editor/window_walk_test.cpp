// A random walk through the editor's windows beside another program, with the mouse and the keys of the X server, as a
// person works: clicks on the frame, the browser, the ToolBrush window and the other program, the boxes and dialogs
// that they open, nested ones and those of a batch, and the three window modes. After every step the screen must show
// what the user expects:
// - while the editor has the keys and something waits, the innermost box is above all of the editor's windows, and
//   each dialog that waits is beneath its own box and above the rest;
// - while the other program has them, it is above all of the editor's windows, but in the modes that keep the frame
//   above other programs, where only the order of the editor's own windows is kept;
// - as a box, dialog or log ends, the keys go back to the window beneath it;
// - in the normal mode no window of the editor is kept on top while nothing waits, nor while the user works in the
//   other program.
// KORVELT_WINDOW_WALK_SEED and KORVELT_WINDOW_WALK_STEPS choose another walk than the short one of every test run.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <utility>

#include "app/resources/dialogs/files.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "tests/editor/files/file_test.h"

namespace {

constexpr char otherCaption[] = "Another program";
constexpr Rect framePlace{0, 0, 1000, 780}, otherPlace{850, 640, 300, 200}, browserPlace{0, 860, 900, 160};
// Beside the frame, clear of the other program.
constexpr Point toolBrushPlace{1010, 0}, otherAside{1100, 800};
// Where the full-screen frame shows, clear of its other windows and of any box.
constexpr Point fullScreenAside{1100, 700};
constexpr size_t stepsLogged = 10;
constexpr ULONGLONG settling = 5'000, doubleClickTime = 1'000;  // milliseconds, the second with room to spare

int Setting(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

enum class Mode { normal, onTop, fullScreen };
constexpr const char* modeNames[] = {"normal", "stay on the top", "full screen"};

enum class Kind { information, newImage, widthBox, layerBox, batchOpen, batchLog, batchBox };
constexpr const char* kindNames[] = {"information",  "new image", "width box",  "layer box",
                                     "batch's Open", "batch log", "batch's box"};

struct Waiting {
    Kind kind;
    HWND window;
};

struct Action {
    std::string name;
    std::function<void()> take;
};

DWORD ProcessOf(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

// GCC 12 warns of a false overlap in '"' + text.
std::string Quoted(HWND window) {
    return Format("\"%s\"", WindowText(window).c_str());
}

Point OnScreen(HWND window, Point point) {
    POINT screen{point.x, point.y};
    ClientToScreen(window, &screen);
    return {screen.x, screen.y};
}

// Above the client area, in the middle of the title, away from the window manager's buttons.
Point CaptionOf(HWND window) {
    const Rect place = WindowRect(window);
    return {place.x + place.width * 2 / 5, place.y + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
}

class WindowWalk : public FileTest {
protected:
    ~WindowWalk() override { EndOtherProgram(); }

    void SetUpWalk();
    void Step();
    void Check();
    void EndWalk();

    const int seed = Setting("KORVELT_WINDOW_WALK_SEED", 1);
    int step = 0;

private:
    // The model of what the user sees.
    Mode mode = Mode::normal;
    std::vector<Waiting> waits;
    bool editorInUse = true;
    // The editor's window that the keys go back to as the last of its waits ends; null until seen, where unknown.
    HWND beneath = nullptr;
    // Where the keys must be after this step; null where any of the editor's windows may have them.
    HWND keysAfterStep = nullptr;
    // Since the other program was used while something waited, and since the user came back from it while something
    // waited. The window manager then hands the keys, as the last wait ends, to the window that the system activates,
    // its owner, rather than to the one that had them before the wait; either is the editor's.
    bool otherUsedWhileWaiting = false, cameBackWhileWaiting = false;
    // Since a click on the caption of a window that waits has raised it and left the keys with the other program, the
    // innermost wait being another thread's: until a click on the editor, the editor's windows may stand above that
    // program, and the one clicked above the windows that wait.
    bool editorUnaware = false;
    int boxesToCome = 0;

    HWND browser = nullptr, toolBrush = nullptr;
    std::map<HWND, ULONGLONG> captionClicked;
    unsigned long other = 0;
    std::string otherTitle;
    std::mt19937 random{static_cast<unsigned>(seed)};
    std::deque<std::string> taken;

    int Below(int count) { return static_cast<int>(random() % count); }
    bool IsEditors(HWND window) { return window && ProcessOf(window) == editor->Id(); }
    static DWORD ThreadOf(HWND window) { return GetWindowThreadProcessId(window, nullptr); }
    void ComeBack() { cameBackWhileWaiting = cameBackWhileWaiting || std::exchange(otherUsedWhileWaiting, false); }
    HWND KeysNow();
    Mode FrameMode();

    void StartOtherProgram();
    void EndOtherProgram();
    std::vector<Action> Choices();
    void AddClicks(std::vector<Action>& actions);
    void AddWaitAnswers(std::vector<Action>& actions);
    void AddCommands(std::vector<Action>& actions);
    void ClickEditor(HWND window, Point point, bool onCaption = false);
    void Opened(Kind kind, const Dialog& dialog);
    void Ended(bool byKeys);
    void ChangeMode(const std::string& keys, Mode next);
    void StartBatch(const std::string& names, int boxes);
    void WaitForBatch();

    std::string Problem(const Screen& screen);
    std::string Describe(const Screen& screen);
};

void WindowWalk::SetUpWalk() {
    OpenBesideABatchsFiles();
    Deliver(frame, WM_SYSCOMMAND, SC_RESTORE);
    ASSERT_TRUE(WaitUntil([&] { return PlaceWindow(frame, framePlace), WindowRect(frame) == framePlace; }));
    Command(IDM_IMAGES_VIEWER);
    ASSERT_TRUE(WaitUntil([&] { return !VisibleWindows(editor->Id(), "KVVIEWER").empty(); }));
    browser = VisibleWindows(editor->Id(), "KVVIEWER").front();
    if (IsZoomed(browser) || IsIconic(browser))
        Deliver(browser, WM_SYSCOMMAND, SC_RESTORE);
    ASSERT_TRUE(WaitUntil([&] { return PlaceWindow(browser, browserPlace), WindowRect(browser) == browserPlace; }));
    toolBrush = Bar("ToolBrush");
    ASSERT_TRUE(toolBrush) << "no ToolBrush window";
    const Rect toolBrushRect = Rect::At(toolBrushPlace, WindowRect(toolBrush).Extent());
    ASSERT_TRUE(
        WaitUntil([&] { return PlaceWindow(toolBrush, toolBrushRect), WindowRect(toolBrush) == toolBrushRect; }));
    ASSERT_NO_FATAL_FAILURE(StartOtherProgram());
    ClickEditor(frame, OnScreen(frame, {150, ClientRect(frame).height - 6}));
    mode = FrameMode();
    Check();
}

// Its title is the walk's own, apart from any other program's that may still be going.
void WindowWalk::StartOtherProgram() {
    otherTitle = Format("%s %lu", otherCaption, GetTickCount());
    ASSERT_TRUE(RunOnHost(Format("setsid xmessage -title '%s' -geometry %dx%d+%d+%d -buttons '' '%s' >/dev/null 2>&1 &",
                                 otherTitle.c_str(), otherPlace.width, otherPlace.height, otherPlace.x, otherPlace.y,
                                 otherCaption)));
    ASSERT_TRUE(WaitUntil([&] {
        if (!RunOnHost(Format("xdotool search --name '^%s$' >other.id", otherTitle.c_str())))
            return false;
        const Bytes id = ReadBytes("other.id");
        return (other = std::strtoul(std::string(id.begin(), id.end()).c_str(), nullptr, 10)) != 0;
    })) << "the other program has no window";
}

// By its title, which setsid may have passed to a process of its own; the bracket keeps the pattern from matching the
// shell that runs it.
void WindowWalk::EndOtherProgram() {
    if (!otherTitle.empty()) {
        EXPECT_TRUE(RunOnHost(Format("pkill -f -- '-title [%c]%s '", otherTitle[0], otherTitle.c_str() + 1)));
    }
    otherTitle.clear();
}

HWND WindowWalk::KeysNow() {
    const Screen screen = LookAtScreen();
    for (const ScreenWindow& entry : screen.stacked)
        if (entry.id == screen.keys)
            return entry.window;
    return nullptr;
}

Mode WindowWalk::FrameMode() {
    const Rect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (WindowRect(frame) == screen)
        return Mode::fullScreen;
    return GetWindowLong(frame, GWL_EXSTYLE) & WS_EX_TOPMOST ? Mode::onTop : Mode::normal;
}

// A click on a window of the editor makes it the program in use; with nothing waiting, the keys go to that window.
// While something waits they stay with it, and go back where they were as the last wait ends.
void WindowWalk::ClickEditor(HWND window, Point point, bool onCaption) {
    ClickOnScreen(point);
    // The system gives the keys to the window that a waiting one waits for only within its own thread, and the log has
    // one of its own: a click on the caption of a waiting window of the other thread, which only the window manager
    // hears of, leaves them where they were.
    if (onCaption && !waits.empty() && ThreadOf(window) != ThreadOf(waits.back().window)) {
        editorUnaware = editorUnaware || !editorInUse;
        return;
    }
    editorUnaware = false;
    editorInUse = true;
    if (!waits.empty())
        ComeBack();
    if (waits.empty())
        beneath = window;
    keysAfterStep = waits.empty() ? window : nullptr;
}

void WindowWalk::AddClicks(std::vector<Action>& actions) {
    // Two clicks on a caption within the window manager's double-click time would maximize the window.
    const auto caption = [&](const std::string& name, HWND window) {
        if (GetTickCount64() - captionClicked[window] > doubleClickTime)
            actions.push_back({name, [=, this] {
                                   ClickEditor(window, CaptionOf(window), true);
                                   captionClicked[window] = GetTickCount64();
                               }});
    };
    if (mode == Mode::fullScreen) {
        actions.push_back({"click the frame", [this] { ClickEditor(frame, fullScreenAside); }});
    } else {
        const Rect client = ClientRect(frame);
        actions.push_back({"click the frame's status bar", [=, this] {
                               ClickEditor(frame, OnScreen(frame, {150, client.height - 6}));
                           }});
        caption("click the frame's caption", frame);
        // With nothing waiting, a click on it would open a menu.
        if (!waits.empty())
            actions.push_back({"click the frame's menu bar", [this] {
                                   ClickEditor(frame, OnScreen(frame, {20, -GetSystemMetrics(SM_CYMENU) / 2}));
                               }});
        actions.push_back({"click the other program", [this] {
                               ClickOnScreen(otherAside);
                               otherUsedWhileWaiting = otherUsedWhileWaiting || !waits.empty();
                               editorInUse = false;
                               keysAfterStep = nullptr;
                           }});
    }
    const Rect browserClient = ClientRect(browser);
    actions.push_back({"click the browser", [=, this] {
                           ClickEditor(browser, OnScreen(browser, {browserClient.width - 8, browserClient.height - 8}));
                       }});
    caption("click the browser's caption", browser);
    const Rect toolBrushClient = ClientRect(toolBrush);
    actions.push_back({"click the ToolBrush window", [=, this] {
                           ClickEditor(toolBrush, OnScreen(toolBrush, {4, toolBrushClient.height - 4}));
                       }});
    if (const auto log = std::ranges::find(waits, Kind::batchLog, &Waiting::kind); log != waits.end()) {
        const HWND window = log->window, text = Dialog{window}.Control(IDC_BATCHSTATUS_LOG);
        actions.push_back({"click the batch log's text",
                           [=, this] { ClickEditor(window, OnScreen(text, Middle(ClientRect(text)))); }});
        caption("click the batch log's caption", window);
    }
}

void WindowWalk::Opened(Kind kind, const Dialog& dialog) {
    if (!dialog)
        return;
    waits.push_back({kind, dialog.window});
    keysAfterStep = dialog.window;
}

// The innermost wait has been answered.
void WindowWalk::Ended(bool byKeys) {
    const Waiting ended = waits.back();
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(ended.window) || !IsWindowVisible(ended.window); }))
        << kindNames[static_cast<int>(ended.kind)] << " stays open";
    waits.pop_back();
    if (!byKeys) {
        editorInUse = true;
        ComeBack();
    }
    if (ended.kind == Kind::batchBox)
        WaitForBatch();
    if (ended.kind == Kind::batchOpen)
        std::erase_if(waits, [](const Waiting& waiting) { return !IsWindowVisible(waiting.window); });
    keysAfterStep = waits.empty() ? beneath : waits.back().window;
    if (waits.empty() && std::exchange(cameBackWhileWaiting, false))
        keysAfterStep = beneath = nullptr;
    // As the last wait ends in full screen, the frame comes back from standing aside, and the window manager gives the
    // keys to a window that goes full screen: the frame may take them from the window beneath, as the system would
    // give them to the frame, the owner of what ended.
    if (waits.empty() && mode == Mode::fullScreen)
        keysAfterStep = beneath = nullptr;
}

// Until its next box, or until it has converted all that it can.
void WindowWalk::WaitForBatch() {
    const HWND log = waits.back().window;
    if (boxesToCome-- > 0) {
        Dialog box;
        EXPECT_TRUE(WaitUntil([&] {
            box = OpenDialog(editor->Id());
            return box.IsMessageBox();
        })) << "the batch shows no box";
        Opened(Kind::batchBox, box);
    } else {
        EXPECT_TRUE(WaitUntil([&] { return Dialog{log}.Text(IDC_BATCHSTATUS_LOG).find("Total") != std::string::npos; }))
            << "the batch does not end";
    }
}

void WindowWalk::StartBatch(const std::string& names, int boxes) {
    const Dialog dialog{waits.back().window};
    InFolder(dialog);
    PanelOf(dialog).Select(IDC_BATCH_FORMAT, static_cast<int>(FormatId::Bmp) - 1);
    PanelOf(dialog).Type(IDC_BATCH_FOLDER, folder.Path("out"));
    dialog.Select(cmb1, static_cast<int>(FormatId::Tiff) - 1);
    dialog.ChooseFile(names);
    waits.pop_back();
    const Dialog log = BatchLog();
    if (waits.empty() || waits.back().window != log.window)
        waits.push_back({Kind::batchLog, log.window});
    boxesToCome = boxes;
    WaitForBatch();
    editorInUse = true;
    keysAfterStep = waits.back().window;
}

void WindowWalk::AddWaitAnswers(std::vector<Action>& actions) {
    const Waiting innermost = waits.back();
    const Dialog dialog{innermost.window};
    // Keys reach only the window that has them.
    const bool hasKeys = editorInUse && KeysNow() == innermost.window;
    const auto key = [&](const std::string& name) {
        if (hasKeys)
            actions.push_back({"press " + name, [=, this] {
                                   PressKey(name);
                                   Ended(true);
                               }});
    };
    const auto click = [&](int button, const std::string& name) {
        actions.push_back({"click " + name, [=, this] {
                               ClickOnScreen(
                                   OnScreen(dialog.Control(button), Middle(ClientRect(dialog.Control(button)))));
                               Ended(false);
                           }});
    };
    switch (innermost.kind) {
    case Kind::information:
    case Kind::batchLog:
        key("Return");
        key("Escape");
        key("alt+F4");
        click(IDOK, "OK");
        break;
    case Kind::widthBox:
    case Kind::layerBox:
    case Kind::batchBox:
        key("Return");
        key("Escape");
        click(IDOK, "OK");
        break;
    case Kind::newImage:
        key("Escape");
        key("alt+F4");
        click(IDCANCEL, "Cancel");
        for (bool byKeys : {false, true})
            if (hasKeys || !byKeys)
                actions.push_back(
                    {byKeys ? "empty the width and press Return" : "empty the width and click OK", [=, this] {
                         dialog.Type(IDC_NEW_WIDTH, "");
                         if (byKeys)
                             PressKey("Return");
                         else
                             ClickOnScreen(OnScreen(dialog.Control(IDOK), Middle(ClientRect(dialog.Control(IDOK)))));
                         editorInUse = true;
                         Opened(Kind::widthBox, WaitForMessageBox(editor->Id()));
                     }});
        break;
    case Kind::batchOpen:
        key("Escape");
        for (const auto& [names, boxes] : {std::pair{R"("damaged.tif")", 1},
                                           {R"("whole.tif" "damaged.tif")", 1},
                                           {R"("damaged.tif" "whole.tif" "damaged.tif")", 2}})
            actions.push_back({std::string("convert ") + names, [=, this] { StartBatch(names, boxes); }});
        break;
    }
}

void WindowWalk::ChangeMode(const std::string& keys, Mode next) {
    PressKey(keys);
    EXPECT_TRUE(WaitUntil([&] { return FrameMode() == next; }))
        << "the frame is " << modeNames[static_cast<int>(FrameMode())] << ", not " << modeNames[static_cast<int>(next)];
    mode = next;
    keysAfterStep = frame;
}

void WindowWalk::AddCommands(std::vector<Action>& actions) {
    const HWND keys = KeysNow();
    if (!editorInUse || (keys != frame && keys != toolBrush))
        return;
    actions.push_back({"press F7", [this] {
                           PressKey("F7");
                           Opened(Kind::information, NextDialog("Image informations"));
                       }});
    if (keys != frame)
        return;
    actions.push_back({"File > New", [this] {
                           PressKey("alt+f n");
                           Opened(Kind::newImage, NextDialog("New Image"));
                       }});
    actions.push_back({"File > Batch conversion", [this] {
                           PressKey("alt+f b");
                           Opened(Kind::batchOpen, NextDialog("Open"));
                       }});
    actions.push_back({"Layers > Delete", [this] {
                           // The menu's first item is chosen as it opens, and two of its items share a letter.
                           PressKey("alt+l Down Down Down Down Return");
                           Opened(Kind::layerBox, WaitForMessageBox(editor->Id()));
                       }});
    if (mode == Mode::fullScreen) {
        // Chosen again, it leaves full screen for the normal mode, whichever came before.
        actions.push_back({"Window > Full screen, again", [this] { ChangeMode("alt+w f", Mode::normal); }});
        return;
    }
    actions.push_back({"Window > Normal", [this] { ChangeMode("alt+w n", Mode::normal); }});
    actions.push_back({"Window > Stay on the Top", [this] { ChangeMode("alt+w s", Mode::onTop); }});
    actions.push_back({"Window > Full screen", [this] { ChangeMode("alt+w f", Mode::fullScreen); }});
}

std::vector<Action> WindowWalk::Choices() {
    std::vector<Action> actions;
    AddClicks(actions);
    if (!waits.empty())
        AddWaitAnswers(actions);
    else
        AddCommands(actions);
    return actions;
}

void WindowWalk::Step() {
    const std::vector<Action> actions = Choices();
    const Action& action = actions[Below(static_cast<int>(actions.size()))];
    taken.push_back(Format("%d: %s", step, action.name.c_str()));
    std::printf("%d.%s\n", seed, taken.back().c_str());
    if (taken.size() > stepsLogged)
        taken.pop_front();
    keysAfterStep = nullptr;
    action.take();
}

std::string WindowWalk::Problem(const Screen& screen) {
    const auto at = [&](auto matches) {
        return std::ranges::find_if(screen.stacked, matches) - screen.stacked.begin();
    };
    const auto position = [&](HWND window) {
        return at([=](const ScreenWindow& entry) { return entry.window == window; });
    };
    const ptrdiff_t keys = at([&](const ScreenWindow& entry) { return entry.id == screen.keys; });
    const HWND keysWindow = keys < std::ssize(screen.stacked) ? screen.stacked[keys].window : nullptr;
    std::vector<HWND> editorWindows;
    for (const ScreenWindow& entry : screen.stacked)
        // A minimized window keeps its place in the stacking, off the screen; a window without size, a keeper of the
        // keys, never comes on it.
        if (IsEditors(entry.window) && !entry.minimized && !WindowRect(entry.window).Empty())
            editorWindows.push_back(entry.window);

    if (at([&](const ScreenWindow& entry) { return entry.id == other; }) == std::ssize(screen.stacked))
        return "the other program is not on the screen";
    for (const Waiting& waiting : waits)
        if (position(waiting.window) == std::ssize(screen.stacked))
            return Format("the %s is not on the screen", kindNames[static_cast<int>(waiting.kind)]);
    if (editorInUse && !IsEditors(keysWindow))
        return "the editor is in use but has not the keys";
    if (!editorInUse && screen.keys != other)
        return "the other program is in use but has not the keys";
    if (editorInUse && keysAfterStep && keysWindow != keysAfterStep)
        return "the keys are not in " + Quoted(keysAfterStep);

    if (!editorInUse && mode == Mode::normal && !editorUnaware) {
        const ptrdiff_t otherAt = at([&](const ScreenWindow& entry) { return entry.id == other; });
        for (HWND window : editorWindows)
            if (position(window) < otherAt)
                return Quoted(window) + " is above the other program, which is in use";
    } else if (!editorUnaware) {
        for (size_t i = 0; i < waits.size(); ++i)
            for (HWND window : editorWindows) {
                const bool waitsForIt = std::ranges::none_of(
                    std::span(waits).subspan(i), [=](const Waiting& waiting) { return waiting.window == window; });
                if (waitsForIt && position(window) < position(waits[i].window))
                    return Format("%s is above the %s that it waits for", Quoted(window).c_str(),
                                  kindNames[static_cast<int>(waits[i].kind)]);
            }
    }

    if (mode == Mode::normal && (waits.empty() || (!editorInUse && !editorUnaware)))
        for (const ScreenWindow& entry : screen.stacked)
            if (IsEditors(entry.window) && entry.keptOnTop)
                return Quoted(entry.window) + " is kept on top in the normal mode";
    return "";
}

std::string WindowWalk::Describe(const Screen& screen) {
    std::string text = Format("mode %s, %s in use, waiting:", modeNames[static_cast<int>(mode)],
                              editorInUse ? "the editor" : "the other program");
    for (const Waiting& waiting : waits)
        text += Format(" %s,", kindNames[static_cast<int>(waiting.kind)]);
    text += "\nthe screen from the top down:\n";
    for (const ScreenWindow& entry : screen.stacked) {
        const std::string name = entry.id == other ? otherCaption
                                 : entry.window    ? Quoted(entry.window)
                                                   : "another window";
        text += Format("  0x%lx %s%s%s\n", entry.id, name.c_str(), entry.keptOnTop ? ", kept on top" : "",
                       entry.id == screen.keys ? ", has the keys" : "");
    }
    text += "the last steps:\n";
    for (const std::string& line : taken)
        text += "  " + line + '\n';
    return text;
}

// The window manager and the editor answer in their own time, within milliseconds; a look must show the same twice
// running. The walk goes on only while all is well, and a fault is reported after a few seconds.
void WindowWalk::Check() {
    const ULONGLONG deadline = GetTickCount64() + settling;
    Screen screen;
    std::string problem;
    int good = 0;
    (void)WaitUntil([&] {
        screen = LookAtScreen();
        problem = Problem(screen);
        good = problem.empty() ? good + 1 : 0;
        return good >= 2 || GetTickCount64() > deadline;
    });
    if (good >= 2) {
        // Where the window that the keys went back to was not known, the next wait gives them back to it.
        if (!beneath && waits.empty() && editorInUse)
            for (const ScreenWindow& entry : screen.stacked)
                if (entry.id == screen.keys)
                    beneath = entry.window;
        return;
    }
    if (const char* const shot = std::getenv("KORVELT_WINDOW_WALK_SCREENSHOT")) {
        EXPECT_TRUE(RunOnHost(Format("import -window root '%s'", shot)));
    }
    ADD_FAILURE() << Format("seed %d, step %d: ", seed, step) << problem << '\n' << Describe(screen);
}

// Whether the walk has failed or not.
void WindowWalk::EndWalk() {
    EndOtherProgram();
    CancelDialogs(editor->Id());
    PostMessage(frame, WM_CLOSE, 0, 0);
    // A batch may still be converting, and show boxes of its files meanwhile.
    EXPECT_TRUE(WaitUntil([&] {
        if (const Dialog question = OpenDialog(editor->Id()))
            PostMessage(question.window, WM_COMMAND, question.Control(IDNO) ? IDNO : IDCANCEL, 0);
        return !editor->Running();
    })) << "the editor does not end";
    editor.reset();
}

TEST_F(WindowWalk, KeepsTheWindowsInTheirOrderAndTheKeysWhereTheUserWorks) {
    SetUpWalk();
    const int steps = Setting("KORVELT_WINDOW_WALK_STEPS", 40);
    for (; step < steps && !HasFailure(); ++step) {
        Step();
        if (!HasFailure())
            Check();
    }
    EndWalk();
}

}  // namespace
