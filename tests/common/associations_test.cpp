/*
 * Checks how file types are claimed and given up in the registry, without touching the real
 * settings. The fixture points the classes root and the machine root at one temporary key, so the
 * functions under test write there while Write and Read reach the same key directly. Each test
 * first plants entries of its own and of other programs, then looks at what was changed and what
 * was left.
 */
#include "common/win/associations.h"

#include <gtest/gtest.h>

#include "common/win/registry.h"
#include "common/win/text.h"

namespace {

constexpr char extensionsList[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Extensions";

// Gives this process an empty registry of its own.
class Associations : public testing::Test {
protected:
    void SetUp() override {
        // HKEY_CURRENT_USER is not redirected, because the temporary key itself lives there.
        ASSERT_EQ(RegOverridePredefKey(HKEY_CLASSES_ROOT, root.get()), ERROR_SUCCESS);
        ASSERT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, root.get()), ERROR_SUCCESS);
    }
    void TearDown() override { DeleteKey(HKEY_CURRENT_USER, path); }

    void Write(const char* key, const char* name, const char* text) {
        ASSERT_TRUE(WriteKeyText(CreateKey(root.get(), key), name, text));
    }
    // nullopt means that there is nothing to read, which differs from an empty text. An empty name
    // reads the default value of the key.
    std::optional<std::string> Read(const char* key, const char* name = "") {
        return ReadKeyText(OpenKey(root.get(), key), name);
    }

    // Another process of the same id may have been stopped before it could delete its key.
    static RegistryKey EmptyKey(const std::string& path) {
        DeleteKey(HKEY_CURRENT_USER, path);
        return CreateKey(HKEY_CURRENT_USER, path);
    }

    // Has to be declared before root, whose initializer uses it.
    const std::string path = Format("Software\\KorveltTest%lu", GetCurrentProcessId());
    const RegistryKey root = EmptyKey(path);
};

const FileTypes onlyJpeg = FileTypes().set(static_cast<size_t>(FileType::Jpeg));

}  // namespace

TEST_F(Associations, TakeExistingKeysAndGiveUpOnlyTheirOwn) {
    Write(".jif", "", "Viewer.Jpeg");
    Write(".bmp", "", "KORIMG1.Image");
    Write(".png", "", "Viewer.Png");
    ASSERT_TRUE(WriteClassAssociations("C:\\My Tools", onlyJpeg));
    EXPECT_EQ(Read(".jif"), "KORIMG1.Image");
    // Only extensions that already have a key are taken over, so .jpg is not created.
    EXPECT_EQ(Read(".jpg"), std::nullopt);
    // It belonged to this program but is not among the chosen types, so it is emptied.
    EXPECT_EQ(Read(".bmp"), "");
    EXPECT_EQ(Read(".png"), "Viewer.Png");
    EXPECT_EQ(Read("KORIMG1.Image"), "Korvelt 2.00");
    EXPECT_EQ(Read("KORIMG1.Image\\DefaultIcon"), "C:\\My Tools\\Korvelt.exe,0");
    EXPECT_EQ(Read("KORIMG1.Image\\shell\\open\\command"), "\"C:\\My Tools\\Korvelt.exe\" \"%1\"");

    RemoveClassAssociations();
    // The former owner, Viewer.Jpeg, is not restored.
    EXPECT_EQ(Read(".jif"), "");
    EXPECT_EQ(Read(".png"), "Viewer.Png");
    EXPECT_FALSE(OpenKey(root.get(), "KORIMG1.Image"));
}

TEST_F(Associations, KeepOtherProgramsInTheMachinesList) {
    WriteMachineExtensions("C:\\Korvelt", allFileTypes);
    // A list that does not exist is not created.
    EXPECT_FALSE(OpenKey(root.get(), extensionsList));

    Write(extensionsList, ".bmp", "D:\\Old\\KORVELT.EXE ^.bmp");
    Write(extensionsList, ".png", "C:\\viewer.exe ^.png");
    WriteMachineExtensions("C:\\Korvelt", onlyJpeg);
    EXPECT_EQ(Read(extensionsList, ".jpeg"), "C:\\Korvelt\\Korvelt.exe ^.jpeg");
    // The old entry counts as the program's own despite another folder and other letter case.
    EXPECT_EQ(Read(extensionsList, ".bmp"), "");
    EXPECT_EQ(Read(extensionsList, ".png"), "C:\\viewer.exe ^.png");
}
