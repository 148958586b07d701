/*
 * Runs the editor's geometry commands and dialogs and compares the outcome with small pixel tables
 * worked out by hand. The fixture opens a picture of three by two pixels and maximizes its window;
 * most tests then run a command and pass the expected rows to ExpectAndUndo. That check ends with
 * one step back, so the next command starts from the opened picture again. The last two tests work
 * on a floating selection instead of the whole image.
 */
#include "app/resources/dialogs/geometry.h"

#include <set>

#include "app/resources/dialogs/color_effects.h"
#include "tests/editor/editor.h"

namespace {

const Rows picture{{1, 2, 3}, {4, 5, 6}};

class Geometry : public EditorTest {
protected:
    // The window keeps its size when the image grows.
    void SetUp() override {
        Open(DibOf(24, picture));
        SendMessage(ImageWindow(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    }

    // One step back must be the picture as it was opened.
    void ExpectAndUndo(const Rows& expected) {
        // The window and the saved file are compared separately, since a change could reach one
        // and not the other.
        EXPECT_TRUE(Shows(DibOf(24, expected)));
        EXPECT_EQ(SavedRows(), expected);
        Command(IDM_UNDO_BACK);
        EXPECT_EQ(SavedRows(), picture);
    }
};

TEST_F(Geometry, FlipsTurnsAndDeformationsAreShownAndUndone) {
    Command(IDM_FLIP);
    ExpectAndUndo({{4, 5, 6}, {1, 2, 3}});
    Command(IDM_MIRROR);
    ExpectAndUndo({{3, 2, 1}, {6, 5, 4}});
    Command(IDM_QUARTER_TURN);
    // The right column 3, 6 becomes the top row, so this command turns anticlockwise.
    ExpectAndUndo({{3, 6}, {2, 5}, {1, 4}});

    Dialog dialog = Ask(IDM_ROTATE);
    // At 450 the slider gives a clockwise quarter turn: the left column 1, 4 becomes the top row
    // 4, 1.
    dialog.Slide(IDC_SLIDER_VALUE, 450);
    dialog.Close();
    ExpectAndUndo({{4, 1}, {5, 2}, {6, 3}});

    for (int button : {IDC_PANE_RESET, IDC_PANE_ZOOM_IN}) {
        dialog = Ask(IDM_SKEW_X);
        dialog.Slide(IDC_SLIDER_VALUE, 720);
        dialog.Press(button);
        dialog.Close(button == IDC_PANE_RESET ? IDOK : IDCANCEL);
        EXPECT_EQ(SavedRows(), picture);
    }
}

TEST_F(Geometry, ResizeRefusesWhatIsNoNewSize) {
    const Dialog dialog = Ask(IDM_RESIZE, "Resize image");
    const auto expectComplaint = [&](const char* text) {
        dialog.Press(IDOK);
        EXPECT_EQ(Answer(), text);
    };
    expectComplaint("Please type an new width for the image");
    dialog.Type(IDC_RESIZE_WIDTH, "");
    dialog.Type(IDC_RESIZE_WIDTH, "x");
    EXPECT_EQ(dialog.Text(IDC_RESIZE_WIDTH), "");
    expectComplaint("Please type an new width for the image");
    dialog.Type(IDC_RESIZE_WIDTH, "6");
    dialog.Type(IDC_RESIZE_WIDTH, "40000");
    // A number that is too large is not taken over, and the 6 typed before it stays.
    EXPECT_EQ(dialog.Text(IDC_RESIZE_WIDTH), "6");
    dialog.Type(IDC_RESIZE_HEIGHT, "0");
    expectComplaint("Please type a new height for the image");
    dialog.Type(IDC_RESIZE_HEIGHT, "1");
    dialog.Close();
    // Twice the width repeats each pixel, and of the two rows the lower one remains.
    ExpectAndUndo({{4, 4, 5, 5, 6, 6}});
}

TEST_F(Geometry, AttachSizeAddsMarginsOrCentres) {
    SetRoleRgb(brushRole, 9);
    Dialog dialog = Ask(IDM_ATTACH_SIZE, "Attach Size");
    dialog.Type(IDC_ATTACH_LEFT, "2147483647");
    dialog.Close();
    EXPECT_EQ(Answer(), "Not enough available memory !!!");

    dialog = Ask(IDM_ATTACH_SIZE);
    dialog.Type(IDC_ATTACH_LEFT, "1");
    dialog.Type(IDC_ATTACH_WIDTH, "2");
    dialog.Type(IDC_ATTACH_HEIGHT, "3");
    dialog.Close();
    // Left margin 1 and width 2 make three columns, so the picture's third column is cut off.
    ExpectAndUndo({{9, 1, 2}, {9, 4, 5}, {9, 9, 9}});

    dialog = Ask(IDM_ATTACH_SIZE);
    dialog.Press(IDC_ATTACH_CENTER);
    EXPECT_FALSE(dialog.Enabled(IDC_ATTACH_LEFT));
    dialog.Type(IDC_ATTACH_WIDTH, "6");
    dialog.Close();
    // Of the 6 - 3 = 3 spare columns, 3 / 2 = 1 goes to the left and 2 to the right.
    ExpectAndUndo({{9, 1, 2, 3, 9, 9}, {9, 4, 5, 6, 9, 9}});
}

TEST_F(Geometry, AFloatingSelectionIsChangedAndNotTheImage) {
    SetRoleRgb(brushRole, 9);
    Command(IDM_SELECT_ALL);
    Command(IDM_QUARTER_TURN);
    Dialog dialog = Ask(IDM_RESIZE);
    EXPECT_EQ(dialog.Text(IDC_RESIZE_WIDTH), "2");
    dialog.Type(IDC_RESIZE_WIDTH, "4");
    dialog.Close();
    // The turned selection is 2 by 3 and becomes 4 by 3, but the image stays 3 by 2 and cuts off
    // the rest.
    EXPECT_EQ(SavedRows(), (Rows{{3, 3, 6}, {2, 2, 5}}));
}

TEST_F(Geometry, ASelectionTakesEachDeformationAndUndoTakesItBack) {
    Open(RandomDib({40, 30}, 4), "sixteen.bmp");
    const Rows before = SavedRows();
    SendMessage(ImageWindow(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Command(IDM_ZOOM_OUT_ACTUAL + 2);
    ChooseTool(selectionToolButton);
    // Starting with the untouched rows makes the insertion below fail for a deformation that
    // changes nothing, as well as for two that look alike.
    std::set<Rows> looks{before};
    for (WORD command = IDM_ROTATE; command <= IDM_SKEW_Y; ++command) {
        SCOPED_TRACE(command);
        DragImage({{4, 4}, {24, 20}});
        const Dialog dialog = Ask(command);
        dialog.Slide(IDC_SLIDER_VALUE, 560);
        dialog.Close();
        RightClickImage({10, 10});
        const Rows after = SavedRows();
        EXPECT_TRUE(looks.insert(after).second);
        EXPECT_EQ(after.front(), before.front());
        // One step for the dialog, and one for the drop.
        Command(IDM_UNDO_BACK);
        Command(IDM_UNDO_BACK);
        ASSERT_EQ(SavedRows(), before);
    }
}

}  // namespace
