// What the tests of the file commands share.
#pragma once

#include <dlgs.h>

#include "app/shell/document/image_format.h"
#include "common/win/window.h"
#include "tests/editor/editor.h"

class FileTest : public EditorTest {
protected:
    // Takes a file dialog to the test's folder, where it finds plain names.
    Dialog InFolder(const Dialog& dialog) {
        dialog.Type(cmb13, folder.Path());
        dialog.Press(IDOK);
        return dialog;
    }

    // Runs a command and answers its file dialog with one name, or with several in quotes.
    void ChooseFile(WORD command, FormatId filter, const std::string& names) {
        const Dialog dialog = InFolder(Ask(command));
        dialog.Select(cmb1, static_cast<int>(filter) - 1);
        dialog.ChooseFile(names);
    }

    // Writes a picture as "whole.tif" and its first half as "damaged.tif", makes the folder "out" for a batch, and
    // opens the picture.
    Dib OpenBesideABatchsFiles() {
        Dib picture = RandomDib({40, 30}, 24);
        WriteWithImageMagick(picture, "whole.tif");
        const Bytes whole = ReadBytes("whole.tif");
        WriteBytes("damaged.tif", Bytes(whole.begin(), whole.begin() + whole.size() / 2));
        CreateDirectory("out", nullptr);
        Open(picture);
        return picture;
    }

    // The log of the batch that has begun, which may wait already beneath a box of its first file.
    Dialog BatchLog() {
        Dialog log;
        EXPECT_TRUE(WaitUntil([&] {
            for (HWND window : VisibleWindows(editor->Id(), "#32770"))
                if (WindowText(window).find("Batch covertions status") != std::string::npos)
                    log = {window};
            return static_cast<bool>(log);
        })) << "no batch log";
        return log;
    }

    // Tries to close the active image, and keeps it if the editor asks about saving.
    bool AsksBeforeClosing() {
        const HWND window = ImageWindow();
        Deliver(window, WM_CLOSE);
        return IsWindow(window) && Answer(IDCANCEL).starts_with("Save graphics object before closing?");
    }
};

// The editor's own part of a file dialog.
inline Dialog PanelOf(const Dialog& dialog) {
    return {FindWindowEx(dialog.window, nullptr, "#32770", nullptr)};
}
