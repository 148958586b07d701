// The whole editor, windows and all, on a second thread of the test program. A test works it from outside as it would
// Korvelt.exe, but can also look at its state and ration its memory.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "tests/support/desktop.h"
#include "tests/support/host.h"

// The modules that allocate page buffers, for a PageShortage.
inline const std::vector<const char*> editorModules{nullptr,        "dibkit.dll",    "png.dll",         "jpeg.dll",
                                                    "gifcodec.dll", "tiffcodec.dll", "rastercodecs.dll"};

class InnerEditorTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Both return when the editor has finished, or has stopped to ask something.
    void OnEditorThread(std::function<void()> work);
    void Command(WORD command);

    Dialog WaitingDialog() const { return OpenDialog(GetCurrentProcessId()); }
    // Fails the test unless all that must always hold of the images does.
    void CheckInvariants();
    void DiscardImages();

    ScratchFolder folder;  // a copy of the program folder

private:
    std::thread editor;
};
