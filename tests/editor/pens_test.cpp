/*
 * Makes pens and airbrush textures in the editor, saves them, adds them to the catalogue and
 * paints with them, comparing files byte by byte and strokes pixel by pixel. A pen or texture is
 * edited as an ordinary image whose pixels are 0 or 1, so the same drawing tools make it and later
 * use it. The fixture's helpers draw the dot, fill the catalogue and choose list entries, while
 * FileOf builds the expected files. Several tests write files into the program's folders first,
 * and where Start is called explicitly this happens before it.
 */
#include "app/resources/dialogs/pens.h"

#include "common/win/files.h"
#include "common/win/paths.h"
#include "tests/editor/editor.h"

namespace {

// First field of both pen and texture files. A file that begins with another number is refused as
// corrupted, as odd.adt shows.
constexpr int magic = 150'000;

// 32-bit fields, and then bytes.
Bytes FileOf(const std::vector<int32_t>& fields, const Bytes& rest = {}) {
    Bytes file;
    for (int32_t field : fields)
        std::ranges::copy(BytesOf(field), std::back_inserter(file));
    file.insert(file.end(), rest.begin(), rest.end());
    return file;
}

class PensTest : public EditorTest {
protected:
    // Black, with white for the pen.
    void OpenBlackboard() {
        Open(Dib::Allocate(96, 64, 24));
        SetRoleRgb(penRole, 0xFFFFFF);
    }

    // Paints one pixel of a new pen or texture white.
    void Dot(Point pixel) {
        ChooseTool(penToolButton);
        // With a tip of one pixel, a click changes exactly one pixel, and index 1 is the byte that
        // then appears in the saved file.
        SetSolidBrush(1);
        SetRoleIndex(penRole, 1);
        ClickImage(pixel);
    }

    void Catalog(int kind, const char* name) {
        const Dialog dialog = Ask(IDM_USED_PEN_DATA);
        dialog.Select(IDC_USEDDATA_KIND, kind);
        SendMessage(dialog.Control(IDC_USEDDATA_AVAILABLE), LB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(name));
        // The second press must change nothing: the catalogue is expected to list the entry once.
        dialog.Press(IDC_USEDDATA_ADD);
        dialog.Press(IDC_USEDDATA_ADD);
        dialog.Close();
    }

    void ChooseEntry(ToolBrushControl list, const char* entry) {
        // Starting at -1 searches the whole list. The match covers the complete string but ignores
        // case.
        const HWND control = ToolBrushWindow().Control(list);
        ChooseOption(list, SendMessage(control, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(entry)));
    }
};

TEST_F(PensTest, APenIsMadeSavedCataloguedAndPaintedWith) {
    WriteBytes("Pen/Pen.cfg", TextBytes("S\r\n#star.pdt#\r\nE\r\n"));
    Start();
    const Dialog dialog = Ask(IDM_NEW_PEN_DATA);
    EXPECT_FALSE(dialog.Enabled(IDC_NEWDATA_HEIGHT));
    // The greatest width is 100. A refused value leaves the dialog open, so the later steps go on
    // in the same one.
    dialog.Type(IDC_NEWDATA_WIDTH, "101");
    dialog.Press(IDOK);
    EXPECT_EQ(Answer(), "Must specify a bitmap width!");
    dialog.Type(IDC_NEWDATA_WIDTH, "3");
    dialog.Select(IDC_NEWDATA_KIND, 0);
    dialog.Type(IDC_NEWDATA_NAME, "..\\dot");
    dialog.Press(IDOK);
    EXPECT_TRUE(Answer().starts_with("Name is to short"));
    dialog.Type(IDC_NEWDATA_NAME, "dot");
    dialog.Close();
    Dot({2, 0});
    Command(IDM_SAVE);
    // One width field is enough because a pen is square. Rows are stored from the bottom up, each
    // padded to four bytes, so the pixel at {2, 0} is the third byte of the last row.
    EXPECT_EQ(ReadBytes("Pen/dot.pdt"), FileOf({magic, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    Command(IDM_CLOSE_ALL);

    OpenBlackboard();
    ChooseTool(penToolButton);
    // The pen in use moves down the list, and stays the one in use.
    ChooseEntry(brushStyleListId, "STAR");
    Catalog(0, "dot.pdt");
    EXPECT_EQ(
        BytesAsText(ReadBytes("Pen/Pen.cfg")),
        "S\r\n#dot.pdt#\r\n#star.pdt#\r\nE\r\n\r\nNOTES: DO NOT CHANGE THIS FILE OR PROGRAM COULD BREAK DOWN\r\n");
    EXPECT_EQ(ToolBrushWindow().Text(brushStyleListId), "STAR");

    ChooseEntry(brushStyleListId, "DOT");
    // DOT is chosen beforehand so that choosing STAR has to load the file again. Its width of 101
    // is over the limit, and the list must fall back to the pen that still works.
    WriteBytes("Pen/star.pdt", FileOf({magic, 101}));
    ChooseEntry(brushStyleListId, "STAR");
    EXPECT_EQ(Answer(), "File was corrupted");
    EXPECT_EQ(ToolBrushWindow().Text(brushStyleListId), "DOT");
    ClickImage({30, 30});
    // The pen's middle pixel {1, 1} goes to the click, so its dot at {2, 0} lands at {30 + 1, 30 -
    // 1}.
    EXPECT_EQ(BoundsOfColor(Saved(), Gray(255)), (Rect{31, 29, 1, 1}));
    ToolBrushWindow().Press(savePresetButtonId);
    EXPECT_TRUE(Answer().starts_with("This is a Custom Pen."));
}

TEST_F(PensTest, ATextureIsMadeSavedCataloguedAndSprayedThrough) {
    Start();
    const Dialog dialog = Ask(IDM_NEW_PEN_DATA);
    dialog.Select(IDC_NEWDATA_KIND, 1);
    dialog.Type(IDC_NEWDATA_WIDTH, "2");
    dialog.Type(IDC_NEWDATA_HEIGHT, "1");
    dialog.Close();
    Dot({0, 0});
    Ask(IDM_SAVE_AS).ChooseFile("lines");
    // A texture stores width and height. Its single row of two pixels is padded to four bytes. The
    // name typed without an extension gets .adt and goes into the AirBrush folder.
    EXPECT_EQ(ReadBytes("AirBrush/lines.adt"), FileOf({magic, 2, 1}, {1, 0, 0, 0}));
    EXPECT_EQ(FileNameOf(ImagePath()), "lines.adt");
    Catalog(1, "lines.adt");

    OpenBlackboard();
    ChooseTool(airbrushToolButton);
    SetSolidBrush(20);
    ChooseEntry(paperTextureListId, "LINES");
    // This entry is listed but its file does not open. LINES has to stay in use, which the column
    // counts below confirm.
    ChooseEntry(paperTextureListId, "WATTERFALL");
    EXPECT_EQ(Answer(), "Opening file error");
    DragImage({{20, 30}, {70, 30}});
    const Dib sprayed = Saved();
    int hits[2] = {};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            hits[x % 2] += ColorAt(sprayed, {x, y}) != Bgr{};
    EXPECT_GT(hits[0], 0);
    EXPECT_EQ(hits[1], 0);
}

TEST_F(PensTest, BadFilesAndFailedSavesHarmNothing) {
    const Bytes star = ReadBytes("Pen/star.pdt");
    WriteBytes("AirBrush/odd.adt", FileOf({1, 2, 2}));
    OpenBlackboard();
    Ask(IDM_SAVE_PEN);
    EXPECT_EQ(Answer(), "This is not a Pen or Airbrush image");
    Ask(IDM_OPEN_AIRBRUSH).ChooseFile("odd.adt");
    EXPECT_EQ(Answer(), "File was corrupted");

    Ask(IDM_OPEN_PEN).ChooseFile("star.pdt");
    Dot({0, 0});
    // Makes the save fail that the Yes below asks for. The window must then stay open with its
    // changes, so the blackboard and the pen are both still there.
    SetFileAttributes("Pen/star.pdt", FILE_ATTRIBUTE_READONLY);
    Deliver(ImageWindow(), WM_CLOSE);
    Answer(IDYES);
    EXPECT_EQ(FileNameOf(Answer()), "star.pdt");
    EXPECT_EQ(ImageWindows().size(), 2u);
    // Writable again, so that from here on only the editor's own questions keep the file as it
    // was.
    SetFileAttributes("Pen/star.pdt", FILE_ATTRIBUTE_NORMAL);

    // A new pen does not silently take the place of another of its name.
    Dialog dialog = Ask(IDM_NEW_PEN_DATA);
    dialog.Type(IDC_NEWDATA_NAME, "star");
    dialog.Close();
    Ask(IDM_SAVE);
    Answer(IDNO);
    dialog = Ask(IDM_NEW_PEN_DATA);
    dialog.Type(IDC_NEWDATA_WIDTH, "50");
    dialog.Close();
    Ask(IDM_SAVE);
    EXPECT_TRUE(Answer().starts_with("Pen Width and Height must be the same"));
    EXPECT_EQ(ReadBytes("Pen/star.pdt"), star);
}

TEST_F(PensTest, PresetsOpenAndSave) {
    OpenBlackboard();
    ChooseTool(penToolButton);
    const Dialog tools = ToolBrushWindow();
    tools.Press(openPresetButtonId);
    NextDialog().ChooseFile("softpen.pmy");
    EXPECT_EQ(tools.Text(sizeEditId), "71");
    EXPECT_EQ(tools.Text(brushFunctionListId), "Darkness");
    tools.Slide(stepTrackbarId, 9);
    ChooseOption(brushFunctionListId, 5);
    tools.Press(savePresetButtonId);
    NextDialog().ChooseFile("mine");
    // Eight 32-bit fields: the size 71 is second, the step 9 sixth and the function 5 last. The
    // two values changed here are the ones slid and chosen above, and the rest come from the
    // opened preset.
    EXPECT_EQ(ReadBytes("Pen/mine.pmy"), FileOf({63238, 71, 100, 100, 1, 9, 1, 5}));
}

}  // namespace
