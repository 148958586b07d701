// Long random sequences of commands, dialogs, strokes and window switches. KORVELT_WALK_SEED and KORVELT_WALK_STEPS
// choose another walk than the short one of every test run. The steps are printed as they are taken.
#include <cstdlib>

#include "app/paint/toolbrush/toolbrush.h"
#include "app/shell/browser/browser.h"
#include "app/shell/document/slots.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/file_options.h"
#include "app/shell/files/image_files.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/frame_window.h"
#include "common/pixels/depth.h"
#include "common/win/header_block.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "libs/dibkit/dibkit.h"
#include "tests/stress/inner_editor.h"
#include "tests/stress/random_user.h"
#include "tests/support/page_shortage.h"
#include "tests/support/pictures.h"

namespace {

// These end the editor, start another program, change the machine, or sleep.
constexpr WORD avoidedCommands[] = {IDM_EXIT, IDM_HELP, IDM_ABOUT, IDM_FILE_ASSOCIATION, IDM_SCREEN_CAPTURE};
// These come up more often than their share, as they do in real work.
constexpr WORD commonCommands[] = {IDM_UNDO_BACK, IDM_UNDO_BACK,       IDM_UNDO_FORWARD, IDM_SELECT_ALL,
                                   IDM_COPY,      IDM_DUPLICATE_LAYER, IDM_PASTE};
// Widths such as 7 and 33 don't fill whole bytes at 1 or 4 bits a pixel, which tests the padding
// of rows.
constexpr int sides[] = {1, 1, 2, 3, 7, 16, 33, 64, 121, 200};
// The pixels are counted over all layers of one image: 200 x 200 with 6 layers makes 240,000 and
// may stay, a seventh layer makes 280,000 and is too much.
constexpr int mostImages = 6, mostPixels = 250'000;

int Setting(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    // A value that is not a number counts as 0, not as the fallback.
    return value ? std::atoi(value) : fallback;
}

class RandomWalk : public InnerEditorTest {
protected:
    void MakePictures();
    void Step();
    void Tidy();

    // Must stand before the user, who is built from it: members are initialised in the order of
    // their declaration.
    const int seed = Setting("KORVELT_WALK_SEED", 1);
    RandomUser user{static_cast<unsigned>(seed)};

private:
    void OpenPicture();
    void RunCommand();
    void UseMouse();
    void UseImageWindow();
    void UseToolWindow();
};

void RandomWalk::MakePictures() {
    const std::string pictures = folder.Path("pictures");
    CreateDirectory(pictures.c_str(), nullptr);
    // Starts the file dialogs and the browser in the scratch folder.
    lastOpenFolder = lastSaveFolder = browserFolders[0] = pictures;
    for (const char* extension : formatExtension) {
        user.fileNames.push_back(JoinPath(pictures, std::string("picture.") + extension));
        // Valid only until the next push_back, which may move the strings.
        const std::string& path = user.fileNames.back();
        const Dib dib = RandomDib({user.OneOf(sides), user.OneOf(sides)}, 24);
        ASSERT_TRUE(WriteImageFile(path, FormatFromExtension(path), dib, 24));
    }
    // Begins with "BB" where a BMP file has "BM", so opening it must fail cleanly.
    WriteBytes(JoinPath(pictures, "damaged.bmp"), Bytes(100, 'B'));
    const Dib colors = RandomDib({1, 1}, 8);
    ASSERT_TRUE(SavePalette(JoinPath(pictures, "colors.pal").c_str(), HeaderBlock(colors.header), PaletteKind::Binary,
                            ColorCount(8)));
    // Only the damaged picture and the palette exist so far. The other names are for saving, and
    // can be opened once something has been saved there; "new" has no extension and is listed
    // twice to come up more often.
    for (const char* name : {"damaged.bmp", "new", "new", "colors.pal", "new.pdt", "new.adt", "new.pmy"})
        user.fileNames.push_back(JoinPath(pictures, name));
}

// A BMP file may list fewer colours than its depth can index.
bool WriteBmpFile(const std::string& path, Dib dib, int depth, int colors) {
    // Brings each index into the table: with 5 colours, 13 becomes 3. This has to precede the
    // packing, while each index has a byte to itself. At depth 24 the loop must not run, as colors
    // is then 0.
    for (int y = 0; depth < 24 && y < dib.header.biHeight; ++y)
        for (uint8_t& index : dib.Pixels().Row(y))
            index %= colors;
    Dib packed = RepackDib(dib, depth);
    packed.header.biClrUsed = depth < 24 ? colors : 0;
    return SaveDIB(path.c_str(), HeaderBlock(packed.header), packed.bits.data(), nullptr, nullptr, nullptr);
}

void RandomWalk::OpenPicture() {
    const Size size{user.OneOf(sides), user.OneOf(sides)};
    // The pairs 4 with 5 and 8 with 16 give tables shorter than the depth allows. True colour has
    // three chances in eight, as only such images can have several layers.
    const auto [depth, colors] = user.OneOf(
        std::to_array<std::pair<int, int>>({{1, 2}, {4, 16}, {4, 5}, {8, 256}, {8, 16}, {24, 0}, {24, 0}, {24, 0}}));
    // With only twenty names, a new picture may overwrite the file of one that is still open.
    const std::string path = folder.Path(Format("pictures\\%d.bmp", user.Below(20)));
    Narrate(Format("open %d x %d x %d with %d colours", size.width, size.height, depth, colors));
    // Captured by value, because the call may return while the loading still waits for an answer.
    if (WriteBmpFile(path, RandomDib(size, depth), depth, colors))
        OnEditorThread([=] { LoadImageFile(path, FormatId::Bmp); });
}

void RandomWalk::RunCommand() {
    const CommandIds ids = user.OneIn(5) ? user.OneOf(commonCommands) : user.OneOf(cmdiMain.rgcmd).wCommand;
    // An entry may cover a range of ids: from 10 to 12, Below(3) adds 0, 1 or 2. An avoided
    // command is drawn anew, before anything is printed.
    const WORD command = ids.first + user.Below(ids.last - ids.first + 1);
    if (std::ranges::count(avoidedCommands, command) > 0)
        return RunCommand();
    Narrate(Format("command %d", command));
    Command(command);
}

// The button is not always released, so that whatever comes next may find it down.
void RandomWalk::UseMouse() {
    const HWND window = ActiveSlot().slotWindow;
    // Mostly the visible image with a border of one pixel, so that edges are hit often; otherwise
    // the whole window and 20 pixels beyond it.
    const Rect area = user.OneIn(5) ? ClientRect(window).Grown(20) : ActiveSlot().view.viewRect.Grown(1);
    std::vector<UINT> messages{WM_MOUSEMOVE, WM_LBUTTONDOWN};
    messages.insert(messages.end(), user.Below(4), WM_MOUSEMOVE);
    messages.push_back(user.OneIn(10) ? WM_MOUSEMOVE : WM_LBUTTONUP);
    if (user.OneIn(6))
        messages = {WM_RBUTTONDOWN, WM_RBUTTONUP};

    Point point = user.PointIn(area);
    for (UINT message : messages) {
        // Only a move changes the point, so buttons go down and up where the pointer last went.
        if (message == WM_MOUSEMOVE)
            point = user.PointIn(area);
        Narrate(Format("mouse %x at %d,%d", message, point.x, point.y));
        Deliver(window, message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        // A user could not reach the image behind a dialog, so the rest of the stroke is dropped.
        if (WaitingDialog())
            return;
    }
}

void RandomWalk::UseImageWindow() {
    struct Message {
        UINT message;
        WPARAM wparam;
    };
    // Repeated entries come up more often. Restoring has two chances in nine, closing only one.
    constexpr Message messages[] = {
        {WM_SYSCOMMAND, SC_NEXTWINDOW}, {WM_SYSCOMMAND, SC_NEXTWINDOW}, {WM_SYSCOMMAND, SC_MAXIMIZE},
        {WM_SYSCOMMAND, SC_MINIMIZE},   {WM_SYSCOMMAND, SC_RESTORE},    {WM_SYSCOMMAND, SC_RESTORE},
        {WM_HSCROLL, SB_PAGEDOWN},      {WM_VSCROLL, SB_PAGEDOWN},      {WM_CLOSE, 0},
    };
    const auto [message, wparam] = user.OneOf(messages);
    Narrate(Format("image window %x %x", message, static_cast<UINT>(wparam)));
    Deliver(ActiveSlot().slotWindow, message, wparam);
}

// A bar, the ToolBrush window or the browser.
void RandomWalk::UseToolWindow() {
    std::vector<HWND> windows = VisibleWindows(GetCurrentProcessId());
    for (HWND child = GetWindow(frameWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        windows.push_back(child);
    // Extra entries raise the odds of the ToolBrush window and the style bar. They go in before
    // the filter, which also removes them if they are hidden or don't exist.
    windows.insert(windows.end(), 4, toolBrushWindow);
    windows.insert(windows.end(), 2, FindWindowEx(frameWindow, nullptr, "StyleBar", nullptr));
    std::erase_if(windows, [](HWND window) {
        return window == frameWindow || !IsWindowVisible(window) || !IsEditorWindow(window);
    });
    if (!windows.empty())
        user.WorkWindow(user.OneOf(windows));
}

void RandomWalk::Step() {
    // Lives until the step returns, so that the checks and the tidying that follow have their
    // memory back.
    std::optional<PageShortage> shortage;
    const int choice = user.Below(100);
    const Dialog dialog = WaitingDialog();
    // A new picture comes in 2 steps of 100, or in 25 while there is none to work on. It is opened
    // before any shortage can begin.
    if (!dialog && choice < (HasImage() ? 2 : 25))
        return OpenPicture();
    if (user.OneIn(25)) {
        // Lets 0 to 5 allocations pass and then refuses either a single one or practically all,
        // since code may survive the one and not the other.
        const int granted = user.Below(6), refused = user.OneOf(std::array{1, INT_MAX});
        Narrate(Format("short of memory: %d granted, %d refused", granted, refused));
        shortage.emplace(editorModules, granted, refused);
    }

    // An open dialog comes first. Otherwise, with an image, choices 2 to 39 go to tool windows, 40
    // to 64 to commands, 65 to 94 to the mouse and the last five to the image window. A minimised
    // image can't be painted on, so the mouse's share goes to its window too, which may restore
    // it.
    if (dialog)
        user.WorkDialog(dialog);
    else if (choice < 40)
        UseToolWindow();
    else if (choice < 65 || !HasImage())
        RunCommand();
    else if (choice < 95 && !IsIconic(ActiveSlot().slotWindow))
        UseMouse();
    else
        UseImageWindow();
}

// Keeps the steps quick.
void RandomWalk::Tidy() {
    const auto isLarge = [](const Slot& slot) {
        return slot.InUse() && slot.slotSize().width * slot.slotSize().height * slot.layerCount > mostPixels;
    };
    // Puts the tidying off while a dialog is open, since DiscardImages would answer it with No.
    // Six images may stay; the seventh clears them all.
    if (WaitingDialog() ||
        (std::ranges::count_if(slots, &Slot::InUse) <= mostImages && !std::ranges::any_of(slots, isLarge)))
        return;
    Narrate("close all");
    DiscardImages();
}

}  // namespace

TEST_F(RandomWalk, KeepsEveryImageWhole) {
    MakePictures();
    const int steps = Setting("KORVELT_WALK_STEPS", 1500);
    // Goes on past the last step until no dialog is open, so that the walk ends with the full
    // check of an editor at rest.
    for (int step = 0; (step < steps || WaitingDialog()) && !HasFailure(); ++step) {
        SCOPED_TRACE(Format("seed %d, step %d", seed, step));
        std::printf("%d.%d ", seed, step);
        Step();
        // Comes before Tidy, which would throw away the images that the step may have damaged.
        CheckInvariants();
        Tidy();
    }
}
