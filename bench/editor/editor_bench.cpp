// The running editor as its user feels it: each row is the time from a command to the window that shows its result,
// the best of five. It drives Korvelt.exe as the editor's tests do, on the photographs that scripts/bench leaves in the
// current directory, and prints its rows as bench.exe does: those whose names contain the argument.
#include <chrono>
#include <cstdio>
#include <functional>

#include "app/resources/dialogs/geometry.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "tests/editor/editor.h"

namespace {

std::string wanted, photoFolder;

// Whether the window, or any window inside it, has a part that waits to be painted.
bool AwaitsPaint(HWND window) {
    bool awaits = GetUpdateRect(window, nullptr, FALSE);
    EnumChildWindows(
        window,
        [](HWND child, LPARAM awaits) CALLBACK {
            *reinterpret_cast<bool*>(awaits) |= IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&awaits));
    return awaits;
}

class EditorTimes : public EditorTest {
protected:
    // Once the editor waits for input with every one of its windows painted.
    bool Repainted() {
        return WaitForInputIdle(editor->Handle(), 0) == 0 &&
               std::ranges::none_of(VisibleWindows(editor->Id()), AwaitsPaint);
    }

    // `prepare` runs before each run and is not timed.
    struct Work {
        std::function<void()> prepare, command;
    };

    // Prints the best of five runs of the command, each until the editor has repainted.
    void Row(const std::string& name, const Work& work) {
        if (name.find(wanted) == name.npos)
            return;
        if (!editor)
            Start();
        using Clock = std::chrono::steady_clock;
        auto best = Clock::duration::max();
        for (int run = 0; run < 5; ++run) {
            work.prepare();
            ASSERT_TRUE(WaitUntil([&] { return Repainted(); }));
            const auto start = Clock::now();
            work.command();
            ASSERT_TRUE(WaitUntil([&] { return Repainted(); })) << name;
            best = std::min(best, Clock::now() - start);
            ASSERT_FALSE(HasFailure()) << name;
        }
        std::printf("%-48s %8.1f\n", name.c_str(), std::chrono::duration<double, std::milli>(best).count());
        std::fflush(stdout);
    }

    // Copies the photograph into the program's folder.
    std::string Photo(const std::string& extension) {
        const std::string name = "photo." + extension;
        EXPECT_TRUE(CopyFile(JoinPath(photoFolder, name).c_str(), name.c_str(), FALSE)) << "no " << name;
        return name;
    }

    void OpenPhoto() {
        OpenFile(photo);
        ASSERT_EQ(ImageSize(), (Size{4000, 3000}));
    }
    void ShowPhoto() {
        if (ImageWindows().empty())
            OpenPhoto();
    }

    // Each change to the photograph is one undo step.
    void Change(const std::function<void()>& command) {
        command();
        ++changes;
    }
    void ApplyFilter() {
        Change([&] { Command(IDM_FILTER_LAST); });
    }
    void Undo() {
        Command(IDM_UNDO_BACK);
        --changes;
    }
    // The photograph as it was opened, and then changed by `change`.
    void Restore(const std::function<void()>& change = {}) {
        ShowPhoto();
        while (changes > 0)
            Undo();
        if (change)
            change();
    }
    // Undone, and with the dialog filled in.
    Dialog AskResize() {
        Restore();
        const Dialog dialog = Ask(IDM_RESIZE, "Resize image");
        dialog.Type(IDC_RESIZE_WIDTH, "6000");
        dialog.Type(IDC_RESIZE_HEIGHT, "4500");
        return dialog;
    }

    // Accepts the dialog, which must have resized the photograph.
    void Resize(const Dialog& dialog) {
        Change([&] { dialog.Close(); });
        EXPECT_EQ(ImageSize(), (Size{6000, 4500}));
    }

    void CloseImages() {
        if (!ImageWindows().empty())
            Command(IDM_CLOSE_ALL);
        ASSERT_TRUE(ImageWindows().empty());
    }

    std::string photo;
    int changes = 0;
};

TEST_F(EditorTimes, OpeningAndSaving) {
    for (const auto& [kind, extension] : {std::pair{"JPEG", "jpg"}, {"PNG", "png"}, {"TIFF", "tif"}}) {
        photo = Photo(extension);
        Row(Format("editor: opening a %s photograph", kind),
            {.prepare = [&] { CloseImages(); }, .command = [&] { OpenPhoto(); }});
        // Over the file that was opened, in the settings that the program comes with.
        Row(Format("editor: saving it as %s", kind),
            {.prepare = [&] { ShowPhoto(); }, .command = [&] { Command(IDM_SAVE); }});
        if (editor)
            CloseImages();
    }
}

TEST_F(EditorTimes, FilteringAndResizing) {
    photo = Photo("jpg");
    Row("editor: the filter Bluer, with its undo step",
        {.prepare = [&] { Restore(); }, .command = [&] { ApplyFilter(); }});
    Row("editor: undoing the filter",
        {.prepare = [&] { Restore([&] { ApplyFilter(); }); }, .command = [&] { Undo(); }});
    Dialog resize;
    Row("editor: resizing to 6000 x 4500",
        {.prepare = [&] { resize = AskResize(); }, .command = [&] { Resize(resize); }});
}

// Failures go to the error output, and nothing else: the rows are the output.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            std::fprintf(stderr, "%s:%d: %s\n", result.file_name() ? result.file_name() : "", result.line_number(),
                         result.summary());
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wanted = argc > 1 ? argv[1] : "";
    photoFolder = CurrentFolder();
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    return RUN_ALL_TESTS();
}
