/*
 * Checks the path helpers on plain strings, and the file writers in a scratch folder, where the
 * tests look at the files left behind as well as at the returned result.
 */
#include "common/win/files.h"

#include <gtest/gtest.h>

#include "common/win/paths.h"
#include "tests/support/host.h"

using Names = std::vector<std::string>;

TEST(Paths, LookForExtensionsInTheFileNameOnly) {
    EXPECT_EQ(ExtensionOf("C:\\a.b\\photo"), "");
    EXPECT_EQ(ExtensionOf("C:\\a.b\\photo.old.JPEG"), "JPEG");
    EXPECT_EQ(WithExtension("C:\\a.b\\photo", "png"), "C:\\a.b\\photo.png");
    EXPECT_EQ(FolderOf("C:\\a\\b"), "C:\\a");
    // The root keeps its backslash, since "C:" alone would mean the current folder of that drive.
    EXPECT_EQ(FolderOf("C:\\a"), "C:\\");
    EXPECT_EQ(JoinPath("C:\\", "a"), "C:\\a");
}

TEST(Paths, PlainNamesCannotLeaveTheirFolder) {
    for (const char* name : {"star", "my pen.v2.pdt", "..a", "console"})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    // Device names such as nul are reserved by Windows even with an extension, and a colon can
    // name a drive or a stream.
    for (const char* name : {"", "..", ". .", "..\\up", "a/b", "C:x", "a:stream", "*", "nul.pdt", "COM1", "a\nb"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

TEST(ReplaceWholeFile, KeepsTheLetterCaseOfTheName) {
    ScratchFolder folder;
    WriteBytes("Photo.BMP", Bytes{1});
    EXPECT_TRUE(ReplaceWholeFile(folder.Path("photo.bmp"), Bytes{2, 3}));
    EXPECT_EQ(FilesIn("."), Names{"Photo.BMP"});
    EXPECT_EQ(ReadBytes("Photo.BMP"), (Bytes{2, 3}));
}

TEST(ReplaceWholeFile, LeavesOnlyTheOldFileAfterAFailure) {
    ScratchFolder folder;
    WriteBytes("photo.bmp", Bytes{1});
    // The new content goes to a temporary file first. When the callback returns false, that file
    // must be gone, which the listing below confirms.
    EXPECT_FALSE(ReplaceWholeFile("photo.bmp", [](const std::string& temporary) {
        WriteBytes(temporary, Bytes{2});
        return false;
    }));
    EXPECT_FALSE(ReplaceWholeFile("missing\\photo.bmp", Bytes{2}));
    SetFileAttributes("photo.bmp", FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(ReplaceWholeFile("photo.bmp", Bytes{2}));
    EXPECT_EQ(FilesIn("."), Names{"photo.bmp"});
    EXPECT_EQ(ReadBytes("photo.bmp"), Bytes{1});
}

TEST(FileWriter, ReportsAFullDisk) {
    ScratchFolder folder;
    // The device /dev/full can be opened but refuses each write for lack of space.
    ASSERT_TRUE(RunOnHost("ln -s /dev/full full"));
    FileWriter file("full");
    ASSERT_TRUE(file);
    file.Write(Bytes(10));
    // Ten bytes may still sit in a buffer after Write, so Close is where the failure must show.
    EXPECT_FALSE(file.Close());
}
