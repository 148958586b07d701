/*
 * Sets text through the font dialog, drops it on plain paper and compares the resulting pictures
 * with one another, not with stored images. Rendered accepts the dialog, drops the floating text,
 * takes the saved rows and undoes the drop, so the next text starts on empty paper. The dialog
 * remembers its text and settings, so a test changes only what it wants to see.
 */
#include "app/resources/dialogs/text.h"

#include <map>
#include <set>

#include "app/resources/dialogs/borders.h"
#include "tests/editor/editor.h"

namespace {

constexpr int paper = 0x808080, ink = 0x2040F0;

class TextTest : public EditorTest {
protected:
    void SetUp() override {
        Open(DibOf(24, Rows(120, std::vector(260, paper))));
        // Text is drawn in the colour of the brush role, a border in that of the pen role.
        SetRoleRgb(brushRole, ink);
    }

    Dialog OpenFontDialog() {
        PressButton(textToolButton);
        return NextDialog("Font options");
    }

    // Accepts the dialog, and takes the text off the image again.
    Rows Rendered(const Dialog& dialog) {
        dialog.Close();
        RightClickImage({5, 5});
        const Rows rows = RowsOf(Saved().Pixels());
        Command(IDM_UNDO_BACK);
        return rows;
    }
};

// Counts the pixels of each colour, so tests can check which colours occur and how much paper is
// left without knowing the shapes of the letters.
std::map<int, int> Histogram(const Rows& rows) {
    std::map<int, int> counts;
    for (const std::vector<int>& row : rows)
        for (int color : row)
            ++counts[color];
    return counts;
}

TEST_F(TextTest, EachStyleLooksDifferentAndTheTextFloats) {
    Dialog dialog = OpenFontDialog();
    EXPECT_EQ(SendMessage(dialog.Control(IDC_FONT_SIZE), CB_GETCOUNT, 0, 0), 35);
    EXPECT_EQ(dialog.Text(IDC_FONT_SIZE), "12");
    EXPECT_FALSE(dialog.Enabled(IDC_FONT_ANIM_OPTIONS));
    dialog.Type(IDC_FONT_TEXT, "One\r\nand another");
    const Rows regular = Rendered(dialog);
    // Only paper and ink may occur, so the letters have no blended edges.
    EXPECT_EQ(Histogram(regular).size(), 2u);
    // Ink below the first 24 rows can only come from a second line.
    EXPECT_TRUE(Histogram({regular.begin() + 24, regular.end()}).contains(ink)) << "no second line";

    OpenFontDialog().Close();
    DragImage({{10, 10}, {10, 50}});
    RightClickImage({10, 50});
    Rows moved = regular;
    // The last 40 rows go to the top, which moves the picture down by 40 like the drag from y = 10
    // to 50. This works because those rows are bare paper.
    std::ranges::rotate(moved, moved.end() - 40);
    EXPECT_EQ(RowsOf(Saved().Pixels()), moved);
    Command(IDM_UNDO_BACK);

    // Each picture must differ from all earlier ones, not only from the regular style.
    std::set<Rows> looks{regular};
    for (int style : {1, 2, 3}) {
        (dialog = OpenFontDialog()).Select(IDC_FONT_STYLE, style);
        EXPECT_TRUE(looks.insert(Rendered(dialog)).second) << "style " << style;
    }
    for (int line : {IDC_FONT_UNDERLINE, IDC_FONT_STRIKEOUT}) {
        (dialog = OpenFontDialog()).Press(line);
        EXPECT_TRUE(looks.insert(Rendered(dialog)).second) << "check box " << line;
    }
}

TEST_F(TextTest, GetsABorderAndARunOfColours) {
    constexpr int pen = 0x00FF00;
    SetRoleRgb(penRole, pen);
    Dialog dialog = OpenFontDialog();
    dialog.Type(IDC_FONT_TEXT, "Border");
    dialog.Press(IDC_FONT_BORDER);
    const std::map<int, int> bordered = Histogram(Rendered(dialog));
    // Paper, ink and border, and nothing else. The test stops here if that fails, since the paper
    // count is used below.
    ASSERT_TRUE(bordered.size() == 3 && bordered.contains(ink) && bordered.contains(pen));

    (dialog = OpenFontDialog()).Press(IDC_FONT_ANIM_COLORS);
    dialog.Press(IDC_FONT_ANIM_OPTIONS);
    const Dialog options = NextDialog("animation options");
    EXPECT_FALSE(options.Enabled(IDC_ANIM_AREA_ALL));
    options.Press(IDC_ANIM_TO);
    AnswerColorBox(0xFF0000);
    options.Close();
    std::map<int, int> swept = Histogram(Rendered(dialog));
    // The run replaces the ink by many colours, while an equal count of paper shows that the
    // letters and their border still cover the same area.
    EXPECT_GT(swept.size(), 6u);
    EXPECT_FALSE(swept.contains(ink));
    EXPECT_EQ(swept[paper], bordered.at(paper));
}

}  // namespace
