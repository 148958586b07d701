// Everyday operations with each of their large allocations failing in turn, once and for good.
#include "app/paint/brush/tool_settings.h"
#include "app/paint/tools/tool_state.h"
#include "app/resources/commands.h"
#include "app/resources/dialogs/geometry.h"
#include "app/shell/document/slots.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/image_files.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "tests/stress/inner_editor.h"
#include "tests/support/page_shortage.h"
#include "tests/support/pictures.h"

namespace {

using Outcome = std::vector<Rows>;

// The pixels of every layer of every image.
Outcome AllPixels() {
    Outcome pixels;
    for (Slot& slot : slots)
        for (Layer& layer : slot.Layers())
            pixels.push_back(RowsOf(layer.layerBits()));
    return pixels;
}

// Prepare runs while memory is plentiful and run while it is short, so a step that must succeed
// for the round to mean anything belongs in prepare.
struct Operation {
    std::function<void()> prepare = [] {};
    std::function<void()> run;
    std::function<Outcome()> outcome = AllPixels;
};

class ShortOfMemory : public InnerEditorTest {
protected:
    // The operation is run on a newly opened picture each time. It must come to the result that it has with all the
    // memory it wants, or else say so and change nothing; and the picture can be saved afterwards.
    void Starve(const Operation& operation);
    void StarveCommand(WORD command) {
        Starve({.run = [&] { Command(command); }});
    }

    void WritePicture(const std::string& name) {
        ASSERT_TRUE(WriteImageFile(folder.Path(name), FormatFromExtension(name), RandomDib({37, 21}, 24), 24));
    }
    void Open(const std::string& name) {
        OnEditorThread([path = folder.Path(name)] { LoadImageFile(path, FormatFromExtension(path)); });
    }

private:
    void StartAfresh();
    // Accepts whatever is asked, and returns the texts of the message boxes.
    std::string AcceptDialogs();
    void ExpectSavable();
};

void ShortOfMemory::StartAfresh() {
    // Starve compares outcomes from separate openings, so the picture written here must have the
    // same pixels each time.
    DiscardImages();
    WritePicture("picture.bmp");
    Open("picture.bmp");
}

std::string ShortOfMemory::AcceptDialogs() {
    std::string messages;
    // The first four dialogs get Yes, or OK where there is no Yes. From the fifth on, count is at
    // least 4 and Cancel is pressed where there is one, which ends a dialog that keeps staying
    // open.
    for (int count = 0; const Dialog dialog = WaitingDialog(); ++count) {
        messages += dialog.Message();
        // A dialog may stay open for another try.
        dialog.Press(count > 3 && dialog.Control(IDCANCEL) ? IDCANCEL : dialog.Control(IDYES) ? IDYES : IDOK);
        CheckInvariants();
    }
    return messages;
}

void ShortOfMemory::ExpectSavable() {
    ActiveSlot().slotPath = folder.Path("rescued.bmp");
    ActiveSlot().slotKind = SlotKind::Bmp;
    // A file left by an earlier round would otherwise pass for the result of this save.
    DeleteFile("rescued.bmp");
    Command(IDM_SAVE);
    ASSERT_EQ(AcceptDialogs(), "");
    EXPECT_TRUE(
        PixelsMatch(ReadImageFile("rescued.bmp", FormatId::Bmp).dib.Pixels(), ActiveSlot().MainLayer().layerBits()));
}

void ShortOfMemory::Starve(const Operation& operation) {
    StartAfresh();
    operation.prepare();
    const Outcome before = operation.outcome();
    operation.run();
    const std::string usualMessages = AcceptDialogs();
    const Outcome finished = operation.outcome();
    // If both outcomes were equal, an operation that failed silently would pass the rounds below.
    ASSERT_TRUE(finished != before) << "the operation does nothing";

    for (int refused : {1, INT_MAX}) {
        bool felt = true;
        // An operation with three large allocations feels the shortage with 0, 1 and 2 granted,
        // but not with 3. That last round is checked too and ends the loop, as does a failure.
        for (int granted = 0; felt && !HasFailure(); ++granted) {
            SCOPED_TRACE(Format("%d granted, %d refused", granted, refused));
            StartAfresh();
            operation.prepare();
            std::optional<PageShortage> shortage(std::in_place, editorModules, granted, refused);
            operation.run();
            // An operation may show messages even with enough memory, so only a difference from
            // the usual ones counts as a complaint.
            const bool complained = AcceptDialogs() != usualMessages;
            // Felt has to be read before reset destroys the shortage, and reset comes before the
            // checks, which must not run short themselves.
            felt = shortage->Felt();
            shortage.reset();

            const Outcome outcome = operation.outcome();
            // A finished operation passes with or without a complaint, an unchanged state only
            // with one. A half-done change, such as one layer turned out of two, passes neither
            // way.
            EXPECT_TRUE(outcome == finished || (complained && outcome == before)) << "complained: " << complained;
            CheckInvariants();
            ExpectSavable();
        }
    }
}

}  // namespace

TEST_F(ShortOfMemory, Opening) {
    for (const char* extension : formatExtension) {
        SCOPED_TRACE(extension);
        // The name must differ from picture.bmp, which StartAfresh writes again in each round.
        const std::string name = WithExtension("other", extension);
        WritePicture(name);
        Starve({.run = [&] { Open(name); }});
    }
}

TEST_F(ShortOfMemory, Saving) {
    for (const char* extension : formatExtension) {
        SCOPED_TRACE(extension);
        const std::string path = folder.Path(WithExtension("saved", extension));
        const auto prepare = [&] {
            WriteBytes(path, Bytes(50, 'x'));
            ActiveSlot().slotPath = path;
            ActiveSlot().slotKind = KindOf(FormatFromExtension(path));
            ActiveSlot().slotModified = true;
        };
        const auto fileAndFlag = [&] {
            const Bytes file = ReadBytes(path);
            // The file's bytes and the flag become two rows of a single entry, so a failed save
            // must leave both the 50 old bytes and the modified mark in place.
            return Outcome{{{file.begin(), file.end()}, {ActiveSlot().slotModified}}};
        };
        Starve({prepare, [&] { Command(IDM_SAVE); }, fileAndFlag});
    }
}

TEST_F(ShortOfMemory, Painting) {
    const std::pair<Tool, ToolSlot> tools[] = {
        {Tool::Pen, penSlot}, {Tool::Shapes, shapeSlot}, {Tool::Fill, noToolSlot}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(static_cast<int>(tool.first));
        const auto drag = [] {
            // The view is looked up when the drag runs, because each round opens the picture anew.
            const Viewport& view = ActiveSlot().view;
            Drag(ActiveSlot().slotWindow, {view.ToWindow(Point{5, 5}), view.ToWindow(Point{30, 15})});
        };
        Starve({[&] { std::tie(currentTool, toolSlot) = tool; }, drag});
    }
}

TEST_F(ShortOfMemory, Filtering) {
    for (WORD command : {IDM_FILTER_LAST, IDM_NEGATIVE, IDM_GRAY}) {
        SCOPED_TRACE(command);
        StarveCommand(command);
    }
}

TEST_F(ShortOfMemory, AddingLayers) {
    StarveCommand(IDM_NEW_LAYER);
    StarveCommand(IDM_DUPLICATE_LAYER);
}

TEST_F(ShortOfMemory, ResizingAndTurningLayers) {
    // With two layers, an allocation can fail after the first has been changed and before the
    // second.
    const auto addLayer = [&] { Command(IDM_DUPLICATE_LAYER); };
    const auto resize = [&] {
        Command(IDM_RESIZE);
        // When memory is short there may be a message box here or nothing at all, and neither has
        // the width field. The resize dialog stays open for AcceptDialogs, whose OK applies the
        // change from 37 to 50 pixels.
        if (const Dialog dialog = WaitingDialog(); dialog.Control(IDC_RESIZE_WIDTH))
            dialog.Type(IDC_RESIZE_WIDTH, "50");
    };
    Starve({addLayer, resize});
    Starve({addLayer, [&] { Command(IDM_QUARTER_TURN); }});
}

TEST_F(ShortOfMemory, ChangingTheDepth) {
    StarveCommand(IDM_DEPTH_8);
    StarveCommand(IDM_DEPTH_4);
    StarveCommand(IDM_DEPTH_1);
}
