/*
 * Implements the fixture that runs the editor as a separate process and works it through window
 * messages. Start launches it and finds the frame, which the other methods then send to; opening a
 * file starts the editor first if none is running. A picture goes in as a BMP file whose path is
 * left in a hand-off file for a command to pick up. State comes back from window captions, the
 * status bar, screen pixels and saved files, with polling where the editor may still be painting.
 */
#include "tests/editor/editor.h"

#include <commctrl.h>

#include <bit>
#include <cstdio>

#include "common/win/files.h"
#include "common/win/window.h"

namespace {

constexpr int rulerSize = 16;
constexpr size_t handOffFileSize = 1500;

HWND MdiClient(HWND frame) {
    return FindWindowEx(frame, nullptr, "MDIClient", nullptr);
}

// "View[2:1] - path[640x480]"
struct ImageCaption {
    int zoom = actualSizeZoom;
    std::string path;
    Size size;
};

// For "View[2:1] - path[640x480]" the path starts at 12 and ends at the last bracket, since a path
// may contain brackets itself. One side of the ratio is taken to be 1, so 2:1 is one step above
// actual size and 1:3 two below. %n is not counted, hence the 2.
ImageCaption ReadCaption(HWND window) {
    const std::string text = WindowText(window);
    const size_t pathEnd = text.rfind('[');
    int times = 1, divided = 1, pathStart = 0;
    ImageCaption caption;
    if (std::sscanf(text.c_str(), "View[%d:%d] - %n", &times, &divided, &pathStart) != 2) {
        ADD_FAILURE() << "no image window, but \"" << text << '"';
        return caption;
    }
    std::sscanf(&text[pathEnd], "[%dx%d]", &caption.size.width, &caption.size.height);
    caption.zoom += times - divided;
    caption.path = text.substr(pathStart, pathEnd - pathStart);
    return caption;
}

// Takes a byte per pixel, or three at 24 bits, and puts the leftmost pixel in the highest bits. At
// 1 bit pixel 10 goes to byte 1, shifted by 8 - 1 - 2 = 5. The row starts zeroed, which the |= and
// the padding rely on.
Bytes PackedRow(std::span<const uint8_t> row, int depth, size_t stride) {
    Bytes packed(stride);
    const int bits = std::min(depth, 8);
    for (size_t i = 0; i < row.size(); ++i)
        packed[i * bits / 8] |= row[i] << (8 - bits - i * bits % 8);
    return packed;
}

}  // namespace

void WriteBmp(const std::string& path, const Dib& dib) {
    // The trailing zeros of the colour count give the depth: 2, 16 and 256 give 1, 4 and 8. Any
    // count must therefore be a power of two.
    const int depth = dib.header.biBitCount == 24 ? 24 : std::countr_zero(dib.header.biClrUsed);
    LayerHeader header = dib.header;
    ASSERT_TRUE(header.Reshape(header.biWidth, header.biHeight, depth));
    header.biClrUsed = depth == 24 ? 0 : header.biClrUsed;
    const auto info = BytesOf(header).first(sizeof(BITMAPINFOHEADER) + header.UsedColors().size_bytes());
    const auto offset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + info.size());

    FileWriter file(path);
    file.Write(BytesOf(BITMAPFILEHEADER{'B' | 'M' << 8, offset + header.biSizeImage, 0, 0, offset}));
    file.Write(info);
    for (int y = 0; y < header.biHeight; ++y)
        file.Write(PackedRow(dib.Pixels().Row(y), depth, header.Stride()));
    ASSERT_TRUE(file.Close());
}

EditorTest::EditorTest() {
    EXPECT_TRUE(RunOnHost("cp -r '" PROGRAM_FOLDER "/.' ."));
}

void EditorTest::TearDown() {
    if (!editor)
        return;
    EXPECT_TRUE(editor->Running()) << "the editor has ended";
    const Dialog dialog = OpenDialog(editor->Id());
    EXPECT_FALSE(dialog) << "left open: \"" << dialog.Caption() << "\" " << dialog.Message();
}

void EditorTest::Start(const std::string& arguments) {
    ParkPointer();
    editor.emplace(folder.Path("Korvelt.exe"), arguments, folder.Path());
    // Also stops waiting when the process ends, so that a crash at startup is reported at once.
    ASSERT_TRUE(WaitUntil([&] { return !editor->Running() || !VisibleWindows(editor->Id(), "KORVELT").empty(); }));
    ASSERT_TRUE(editor->Running()) << "the editor did not start";
    frame = VisibleWindows(editor->Id(), "KORVELT").front();
    WaitForInputIdle(editor->Handle(), INFINITE);
    // WM_NULL does nothing; its return shows that the frame is handling messages.
    Deliver(frame, WM_NULL);
}

void EditorTest::Quit() {
    Deliver(frame, WM_CLOSE);
    EXPECT_EQ(editor->WaitForExit(), 0u);
    // Without this TearDown would take the intended exit for a crash.
    editor.reset();
}

void EditorTest::Open(const Dib& dib, const std::string& name) {
    WriteBmp(name, dib);
    OpenFile(name);
}

void EditorTest::OpenFile(const std::string& name) {
    HandOff(name);
    Command(IDM_HAND_OFF);
}

void EditorTest::HandOff(const std::string& name) {
    if (!editor)
        Start();
    std::string handOff = folder.Path(name);
    // Pads the path with zeros to the file's fixed size, so it has to be shorter than that to stay
    // whole and terminated.
    handOff.resize(handOffFileSize);
    WriteBytes("kvopened.cfg", TextBytes(handOff));
}

void EditorTest::Command(WORD command) {
    Deliver(frame, WM_COMMAND, command);
    // A modal dialog disables its owner, and a destroyed frame does not count as enabled either,
    // so one check covers both.
    ASSERT_TRUE(IsWindowEnabled(frame)) << "command " << command << " ended the editor or asks: \""
                                        << OpenDialog(editor->Id()).Caption() << "\" "
                                        << OpenDialog(editor->Id()).Message();
}

Dialog EditorTest::Ask(WORD command, const std::string& caption) {
    Deliver(frame, WM_COMMAND, command);
    return NextDialog(caption);
}

std::string EditorTest::Answer(int button) {
    const Dialog box = WaitForMessageBox(editor->Id());
    // Read before closing, as the text goes with the window.
    const std::string text = box.Message();
    box.Close(button);
    return text;
}

Dib EditorTest::Saved() {
    Command(IDM_SAVE);
    return ReadWithImageMagick(ImagePath());
}

HWND EditorTest::ImageWindow() {
    return reinterpret_cast<HWND>(SendMessage(MdiClient(frame), WM_MDIGETACTIVE, 0, 0));
}

std::vector<HWND> EditorTest::ImageWindows() {
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowEx(MdiClient(frame), window, "Korvelt Childs", nullptr));)
        windows.push_back(window);
    return windows;
}

std::string EditorTest::ImagePath() {
    return ReadCaption(ImageWindow()).path;
}

Size EditorTest::ImageSize() {
    return ReadCaption(ImageWindow()).size;
}

// Works the view out from the caption and the client area: the image is centred in the room beside
// the rulers and cut to it when larger. A 100x50 image at actual size in a 316x216 client area has
// 300x200 of room and starts at 16 + 100, 16 + 75.
Viewport EditorTest::View() {
    const ImageCaption caption = ReadCaption(ImageWindow());
    const Rect client = ClientRect(ImageWindow());
    const Size room{client.width - rulerSize, client.height - rulerSize};
    Viewport view{caption.zoom};
    const Size whole = view.ToWindow(caption.size);
    const Size shown{std::min(whole.width, room.width), std::min(whole.height, room.height)};
    view.viewRect =
        Rect::At({rulerSize + (room.width - shown.width) / 2, rulerSize + (room.height - shown.height) / 2}, shown);
    view.viewScroll = Rect::Of(view.ToImage(shown));
    return view;
}

void EditorTest::DragImage(std::vector<Point> pixels) {
    // One view serves the whole drag, so the points stay consistent even if the first press
    // changes the window.
    const Viewport view = View();
    for (Point& point : pixels)
        point = view.ToWindow(point);
    Drag(ImageWindow(), pixels);
}

testing::AssertionResult EditorTest::Shows(const Dib& expected) {
    const Dib colors = ShownColors(expected);
    // Takes the view and the screen afresh at each try, since the window may still be moving or
    // painting. After a timeout one more comparison supplies the message about what differs.
    const auto compare = [&] {
        return PixelsMatch(ScreenPixels(ImageWindow(), Rect::At(View().viewRect.Origin(), colors.Extent())).Pixels(),
                           colors.Pixels());
    };
    return WaitUntil([&] { return static_cast<bool>(compare()); }) ? testing::AssertionSuccess() : compare();
}

std::string EditorTest::StatusText(int part) {
    Bytes text(1024);
    // SB_GETTEXT is not marshalled between processes, so the buffer cannot be passed as a plain
    // pointer of this one.
    SendWithBuffer(FindWindowEx(frame, nullptr, STATUSCLASSNAME, nullptr), SB_GETTEXT, part, text);
    return reinterpret_cast<const char*>(text.data());
}
