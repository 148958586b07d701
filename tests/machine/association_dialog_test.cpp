/*
 * Ticks and unticks a file type in the editor's association dialog and follows the default text of
 * the class keys in the registry, across a restart of the editor.
 */
#include "app/resources/dialogs/options.h"
#include "common/win/registry.h"
#include "tests/editor/editor.h"

namespace {

using AssociationDialog = EditorTest;

std::optional<std::string> ClassText(const char* key) {
    return ReadKeyText(OpenKey(HKEY_CLASSES_ROOT, key), "");
}

TEST_F(AssociationDialog, TakesAndGivesUpFileTypesAndRemembersThem) {
    for (const char* extension : {".png", ".tga"})
        ASSERT_TRUE(WriteKeyText(CreateKey(HKEY_CLASSES_ROOT, extension), "", "Other.Picture"));
    Start();
    // The same tick is first canceled and then accepted; the check at the top of the second round
    // shows that Cancel wrote nothing.
    for (int button : {IDCANCEL, IDOK}) {
        EXPECT_EQ(ClassText(".png"), "Other.Picture");
        const Dialog dialog = Ask(IDM_FILE_ASSOCIATION);
        dialog.Press(IDC_EXTENS_PNG);
        dialog.Close(button);
    }
    EXPECT_EQ(ClassText(".png"), "KORIMG1.Image");
    EXPECT_EQ(ClassText("KORIMG1.Image\\shell\\open\\command"), '"' + folder.Path("Korvelt.exe") + "\" \"%1\"");

    Quit();
    Start();
    const Dialog dialog = Ask(IDM_FILE_ASSOCIATION);
    EXPECT_TRUE(dialog.Checked(IDC_EXTENS_PNG));
    dialog.Press(IDC_EXTENS_PNG);
    dialog.Close();
    // Giving a type up leaves its text empty and does not bring back the earlier owner. The type
    // that was never ticked keeps its own.
    EXPECT_EQ(ClassText(".png"), "");
    EXPECT_EQ(ClassText(".tga"), "Other.Picture");
}

}  // namespace
