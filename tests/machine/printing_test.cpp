// Prints through Wine's PostScript driver, on a page of 8 x 10 inches at 300 pixels an inch.
#include "app/resources/dialogs/printing.h"

#include <windows.h>

#include <dlgs.h>
#include <winspool.h>

#include <cstdio>

#include "common/win/files.h"
#include "common/win/paths.h"
#include "tests/editor/editor.h"

namespace {

// The sheet of 576 x 720 points is 8 x 10 inches, or 2400 x 3000 pixels at 300 dpi. The imageable
// area covers all of it, so positions in the tests need no margin.
constexpr std::string_view printerDescription = R"(*PPD-Adobe: "4.3"
*NickName: "File"
*LanguageLevel: "2"
*ColorDevice: True
*DefaultResolution: 300dpi
*OpenUI *PageSize: PickOne
*DefaultPageSize: Sheet
*PageSize Sheet/Sheet: "<</PageSize[576 720]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: Sheet
*ImageableArea Sheet/Sheet: "0 0 576 720"
*DefaultPaperDimension: Sheet
*PaperDimension Sheet/Sheet: "576 720"
)";

char* Text(const char* text) {
    return const_cast<char*>(text);
}

class Printing : public EditorTest {
protected:
    // Registers a driver, then a printer that names it, and makes that the default. The port is
    // the path of a file, so a job ends up in `output`. A failed ASSERT leaves only this function,
    // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void InstallPrinter() {
        const std::string description = folder.Path("file.ppd");
        WriteBytes(description, TextBytes(printerDescription));
        DRIVER_INFO_3 driver{.cVersion = 3,
                             .pName = Text("File"),
                             .pDriverPath = Text("wineps.drv"),
                             .pDataFile = Text(description.c_str()),
                             .pConfigFile = Text("wineps.drv"),
                             .pDefaultDataType = Text("RAW")};
        ASSERT_TRUE(AddPrinterDriverEx(nullptr, 3, reinterpret_cast<BYTE*>(&driver),
                                       APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY));
        PRINTER_INFO_2 printer{.pPrinterName = Text("File"),
                               .pPortName = Text(output.c_str()),
                               .pDriverName = Text("File"),
                               .pPrintProcessor = Text("WinPrint"),
                               .pDatatype = Text("RAW")};
        ASSERT_TRUE(ClosePrinter(AddPrinter(nullptr, 2, reinterpret_cast<BYTE*>(&printer))));
        ASSERT_TRUE(SetDefaultPrinter("File"));
    }

    // May return while the job is still running.
    void StartJob(int copies) {
        // A file left by an earlier job would end the wait in Print too soon.
        DeleteFile(output.c_str());
        const Dialog dialog = Ask(IDM_PRINT);
        dialog.Type(edt3, std::to_string(copies));
        dialog.Close();
    }

    // Where the picture lies on each page.
    std::vector<Rect> Print(int copies = 1) {
        StartJob(copies);
        // The file alone is not enough, as it may exist while pages are still being written. The
        // job is over when the editor shows no dialog either.
        EXPECT_TRUE(WaitUntil([&] { return FileExists(output) && !OpenDialog(editor->Id()); }));
        Deliver(frame, WM_NULL);
        const std::string script(BytesAsText(ReadBytes(output)));
        std::vector<Rect> places;
        // The colon keeps the "%%Pages:" comment from counting as a page.
        for (size_t page = 0; (page = script.find("\n%%Page:", page + 1)) != script.npos;) {
            // Goes forward from the page to its image, back to the last "translate" before that,
            // and back again to the start of the line, which holds position and size as "x y
            // translate width height scale".
            const size_t line = script.rfind('\n', script.rfind(" translate", script.find("/ImageType", page)));
            Rect& place = places.emplace_back();
            std::sscanf(&script[line], "%d %d translate %d %d scale", &place.x, &place.y, &place.width, &place.height);
        }
        return places;
    }

    const std::string output = folder.Path("page.ps");
};

bool PreviewShows(const Dialog& dialog, Point point, int color) {
    // The preview is painted in its own time, so the pixel is polled until it has the colour.
    return WaitUntil([&] {
        return RowsOf(ScreenPixels(dialog.Control(IDC_PAGE_PREVIEW), Rect::At(point, {1, 1})).Pixels()) ==
               Rows{{color}};
    });
}

TEST_F(Printing, PutsThePictureWhereEachStyleSays) {
    constexpr int orange = 0xFF8000, white = 0xFFFFFF;
    ASSERT_NO_FATAL_FAILURE(InstallPrinter());
    Open(DibOf(24, Rows(50, std::vector(100, orange))));
    // The picture of 100 x 50 fills the width of 2400, which makes it 1200 high, and (3000 - 1200)
    // / 2 = 900 centres it. Three copies give three equal pages.
    EXPECT_EQ(Print(3), std::vector(3, Rect{0, 900, 2400, 1200}));

    Dialog setup = Ask(IDM_PAGE_SETUP);
    EXPECT_EQ(setup.Text(IDC_PAGE_ZOOM), "Zoom: 1 x 9");
    // At 1 x 9 a preview pixel stands for 9 printer pixels, so the picture starts in row 100 and
    // row 99 is still paper.
    EXPECT_TRUE(PreviewShows(setup, {20, 900 / 9}, orange));
    EXPECT_TRUE(PreviewShows(setup, {20, 900 / 9 - 1}, white));
    EXPECT_FALSE(setup.Enabled(IDC_PAGE_RIGHT));
    setup.Press(IDC_PAGE_FIT);
    EXPECT_TRUE(PreviewShows(setup, {20, 20}, orange));
    setup.Close();
    EXPECT_EQ(Print(), (std::vector{Rect{0, 0, 2400, 3000}}));

    setup = Ask(IDM_PAGE_SETUP);
    setup.Press(IDC_PAGE_CUSTOM);
    setup.Type(IDC_PAGE_TOP, "1200");
    EXPECT_EQ(setup.Text(IDC_PAGE_TOP), "0");
    setup.Type(IDC_PAGE_LEFT, "25");
    // Emptying the field does not undo the 25: a unit comes to 4.8 printer pixels here, and 25 *
    // 4.8 = 120 is where the picture lands. Likewise 80 * 4.8 = 384 is its width, and the height
    // follows the picture's shape, 192.
    setup.Type(IDC_PAGE_LEFT, "");
    setup.Type(IDC_PAGE_RIGHT, "80");
    EXPECT_EQ(setup.Text(IDC_PAGE_BOTTOM), "80");
    EXPECT_FALSE(setup.Enabled(IDC_PAGE_BOTTOM));
    setup.Close();
    EXPECT_EQ(Print(), (std::vector{Rect{120, 0, 384, 192}}));
}

TEST_F(Printing, GivesUpOnCancelAndOnAPageThatCannotBeDrawn) {
    ASSERT_NO_FATAL_FAILURE(InstallPrinter());
    Open(RandomDib({300, 300}, 8));
    // So many copies keep the job running long enough for Cancel to reach it.
    StartJob(9999);
    NextDialog("Korvelt - Print").Close(IDCANCEL);
    Deliver(frame, WM_NULL);
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_FALSE(FileExists(output));

    const Dialog setup = Ask(IDM_PAGE_SETUP);
    setup.Press(IDC_PAGE_CUSTOM);
    // With no width there is nothing to draw, and the job must end in a message and leave no file
    // behind.
    setup.Type(IDC_PAGE_RIGHT, "0");
    setup.Close();
    StartJob(1);
    EXPECT_EQ(Answer(), "An error was ocured while printing");
    EXPECT_FALSE(FileExists(output));
}

TEST_F(Printing, PageSetupWorksWithoutAPrinter) {
    Open(RandomDib({30, 20}, 24));
    const Dialog setup = Ask(IDM_PAGE_SETUP);
    for (int style : {IDC_PAGE_CUSTOM, IDC_PAGE_FIT, IDC_PAGE_COMPUTE_SIZE}) {
        setup.Press(style);
        UpdateWindow(setup.Control(IDC_PAGE_PREVIEW));
    }
    // The zoom stops at 1 x 1 however often the button is pressed.
    for (int press = 0; press < 10; ++press)
        setup.Press(IDC_PAGE_ZOOM_IN);
    EXPECT_EQ(setup.Text(IDC_PAGE_ZOOM), "Zoom: 1 x 1");
    setup.Close();
}

}  // namespace
