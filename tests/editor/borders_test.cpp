/*
 * Runs the border commands and the colour sweep on tiny images and compares the saved rows with
 * results written out by hand. Dialogs are worked through their controls, and colours are chosen
 * in the colour box that a button opens. Undo between the steps gives the next command the
 * unchanged picture.
 */
#include "app/resources/dialogs/borders.h"

#include "tests/editor/editor.h"

namespace {

class Borders : public EditorTest {
protected:
    // With the brush at full strength, so that its colours are drawn as they are.
    Dialog AskButtonize() {
        const Dialog dialog = Ask(IDM_BUTTONIZE, "Buttonize");
        for (int edit : {IDC_BUTTONIZE_OPACITY_EDIT, IDC_BUTTONIZE_HARDNESS_EDIT, IDC_BUTTONIZE_INTENSITY_EDIT})
            dialog.Type(edit, "500");
        return dialog;
    }
};

TEST_F(Borders, ButtonizeStartsAfreshAtEveryChangeAndAddBorderUsesItsBrush) {
    const Rows plain(8, std::vector(9, 0));
    Open(DibOf(24, plain));
    for (int button : {IDCANCEL, IDOK}) {
        // On the second pass this also shows that cancelling the first left nothing behind.
        EXPECT_EQ(SavedRows(), plain);
        const Dialog dialog = AskButtonize();
        dialog.Press(IDC_BUTTONIZE_COLOR_ALL);
        AnswerColorBox(0x204080);
        // Cancelled, the colour for all sides changes none of them.
        dialog.Press(IDC_BUTTONIZE_COLOR_LEFT);
        AnswerColorBox(0x102030);
        dialog.Press(IDC_BUTTONIZE_COLOR_ALL);
        CancelColorBox();
        dialog.Slide(IDC_BUTTONIZE_SIZE, 4);
        // Going from 4 back to 2 would leave paint in rows 2 and 3 if each change were drawn on
        // top of the last.
        dialog.Slide(IDC_BUTTONIZE_SIZE, 2);
        // Only ticked boxes are pressed, so these sides end up off whatever state the dialog opens
        // in.
        for (int side : {IDC_BUTTONIZE_DRAW_LEFT, IDC_BUTTONIZE_DRAW_RIGHT, IDC_BUTTONIZE_DRAW_DOWN})
            if (dialog.Checked(side))
                dialog.Press(side);
        dialog.Close(button);
    }
    const Rows buttonized = SavedRows();
    EXPECT_EQ(buttonized[1][4], 0x204080);
    // Just the top is drawn, two rows deep. The plain rows are all alike, so it doesn't matter
    // which of them the rest is compared with.
    EXPECT_TRUE(std::equal(buttonized.begin() + 2, buttonized.end(), plain.begin()));
    Command(IDM_UNDO_BACK);

    SetRoleRgb(penRole, 0x804020);
    Command(IDM_ADD_BORDER);
    const Rows bordered = SavedRows();
    // The border is two pixels wide, the size last set in Buttonize, but in the pen's colour and
    // on both sides, although Buttonize had left and right switched off.
    EXPECT_EQ(bordered[4], (std::vector{0x804020, 0x804020, 0, 0, 0, 0, 0, 0x804020, 0x804020}));
    Command(IDM_UNDO_BACK);
    EXPECT_EQ(SavedRows(), plain);
}

TEST_F(Borders, ButtonizeTakesTheColourForAllSidesEvenWhereTheLeftHasItAlready) {
    Open(DibOf(24, Rows(8, std::vector(9, 0))));
    const Dialog dialog = AskButtonize();
    dialog.Press(IDC_BUTTONIZE_COLOR_LEFT);
    AnswerColorBox(0x102030);
    dialog.Press(IDC_BUTTONIZE_COLOR_ALL);
    // If the choice were skipped because the left side has this colour already, the other sides
    // would keep their old one.
    AnswerColorBox(0x102030);
    dialog.Slide(IDC_BUTTONIZE_SIZE, 2);
    dialog.Close(IDOK);
    const Rows buttonized = SavedRows();
    EXPECT_EQ(buttonized[1][4], 0x102030) << "the top";
    EXPECT_EQ(buttonized[6][4], 0x102030) << "the bottom";
}

TEST_F(Borders, ButtonizeCancelledOverAFloatingSelectionLeavesItAsItWasLifted) {
    const Rows plain(8, std::vector(9, 0));
    Open(DibOf(24, plain));
    ChooseTool(selectionToolButton);
    DragImage({{1, 1}, {7, 6}});
    // Dragging inside the selection lifts it, so Buttonize has a floating piece to draw on.
    DragImage({{3, 3}, {4, 3}});
    const Dialog dialog = AskButtonize();
    dialog.Press(IDC_BUTTONIZE_COLOR_ALL);
    AnswerColorBox(0x204080);
    dialog.Slide(IDC_BUTTONIZE_SIZE, 3);
    dialog.Close(IDCANCEL);
    // Changing tools sets the piece down. The image is of one colour, so only leftover border
    // paint could show.
    ChooseTool(penToolButton);
    EXPECT_EQ(SavedRows(), plain);
}

TEST_F(Borders, BracketBordersFollowTheTransparentOrTheBrushColour) {
    const Rows picture{{1, 1, 1, 2, 2}, {1, 5, 1, 5, 2}, {1, 1, 1, 2, 2}};
    Open(DibOf(24, picture));
    SetRoleRgb(penRole, 9);
    SetRoleRgb(transparentRole, 1);
    SetRoleRgb(brushRole, 2);
    Command(IDM_BRACKET_BORDER_OUT);
    // The 1s directly above, below or beside a 5 take the pen's colour; those that touch only a 2
    // stay.
    EXPECT_EQ(SavedRows(), (Rows{{1, 9, 1, 2, 2}, {9, 5, 9, 5, 2}, {1, 9, 1, 2, 2}}));
    Command(IDM_UNDO_BACK);
    Command(IDM_SELECT_ALL);
    Command(IDM_BRACKET_BORDER_IN);
    // This time the 2s next to a 5 are replaced. The corners at the right touch it only diagonally
    // and stay.
    EXPECT_EQ(SavedRows(), (Rows{{1, 1, 1, 9, 2}, {1, 5, 1, 5, 9}, {1, 1, 1, 9, 2}}));
}

TEST_F(Borders, TheSweepSparesTheDialogsTransparentColour) {
    const Rows picture{{7, 7, 8, 7}};
    Open(DibOf(24, picture));
    Ask(IDM_ANIMATION, "animation options").Close();
    EXPECT_EQ(Answer(), "FROM color and TO color are the same");

    const Dialog dialog = Ask(IDM_ANIMATION);
    dialog.Press(IDC_ANIM_TO);
    AnswerColorBox(0x040000);
    EXPECT_EQ(dialog.Text(IDC_ANIM_TO_TEXT), "Red=4, Green=0, Blue=0");
    dialog.Press(IDC_ANIM_TRANSPARENT);
    AnswerColorBox(8);
    dialog.Press(IDC_ANIM_LEFT);
    dialog.Type(IDC_ANIM_RED, "300");
    // The value that was out of range has been replaced by 1, the step that the result below
    // shows.
    EXPECT_EQ(dialog.Text(IDC_ANIM_RED), "1");
    dialog.Close();
    // Red grows by one for each column. The third would be 3 but has the transparent colour 8; it
    // still counts, so the fourth gets 4.
    EXPECT_EQ(SavedRows(), (Rows{{0x010000, 0x020000, 8, 0x040000}}));
    Command(IDM_UNDO_BACK);
    EXPECT_EQ(SavedRows(), picture);
}

}  // namespace
