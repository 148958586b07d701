#include "app/shell/browser/file_operations.h"

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include "app/imageops/effects/name_dialog.h"
#include "app/shell/document/slots.h"
#include "app/shell/files/file_dialog.h"
#include "app/shell/frame/messages.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

void FreeItemList(ITEMIDLIST* item) {
    CoTaskMemFree(item);
}

using ItemList = Owned<ITEMIDLIST*, FreeItemList>;

// The shell would cut a longer path short. It would also take the question marks, which stand in a name for the
// characters that the code page lacks, for a pattern that other files match.
bool NamesOneFile(const std::string& path) {
    return path.size() < MAX_PATH && path.find_first_of("*?") == path.npos;
}

// The shell's windows belong to the browser that asks, and the editor's other windows wait while they are open.
bool ShellFileOperation(UINT operation, const std::string& from, const std::string& to, FILEOP_FLAGS flags = 0) {
    // Each is a list, which ends with an empty name.
    const std::string sources = from + '\0', targets = to + '\0';
    SHFILEOPSTRUCT request{MessageOwner(), operation, sources.c_str(), targets.c_str()};
    request.fFlags = FOF_ALLOWUNDO | flags;
    const OtherWindowsWait wait(request.hwnd);
    const bool done = NamesOneFile(from) && NamesOneFile(to) && SHFileOperation(&request) == 0;
    if (!done && !request.fAnyOperationsAborted)
        ShowError(request.hwnd, "The operation has failed on the file\n" + from);
    return done && !request.fAnyOperationsAborted;
}

std::optional<std::string> BrowseDestinationFolder(HWND owner) {
    ITEMIDLIST* myComputer = nullptr;
    SHGetSpecialFolderLocation(owner, CSIDL_DRIVES, &myComputer);
    const ItemList root(myComputer);
    char path[MAX_PATH];
    BROWSEINFO request{owner, root.get(), path, "Select destination to copy to.", BIF_RETURNONLYFSDIRS};
    const OtherWindowsWait wait(owner);
    const ItemList chosen(SHBrowseForFolder(&request));
    return chosen && SHGetPathFromIDList(chosen.get(), path) ? std::optional<std::string>(path) : std::nullopt;
}

bool Transfer(UINT operation, const std::string& path) {
    const HWND owner = MessageOwner();
    const std::optional<std::string> folder = BrowseDestinationFolder(owner);
    if (!folder)
        return false;
    const std::string destination = JoinPath(*folder, FileNameOf(path));
    if (EqualIgnoringCase(destination, path)) {
        ShowError(owner, "You can not copy image file onto itself");
        return false;
    }
    // Not every shell asks before a move replaces a file.
    if (!MayReplaceFile(owner, destination) || !ShellFileOperation(operation, path, destination, FOF_NOCONFIRMATION))
        return false;
    NoteFileReplaced(destination);
    return true;
}

}  // namespace

bool CopyImageFile(const std::string& path) {
    return Transfer(FO_COPY, path);
}

bool MoveImageFile(const std::string& path) {
    return Transfer(FO_MOVE, path);
}

bool RenameImageFile(const std::string& path) {
    const HWND owner = MessageOwner();
    const std::optional<std::string> name = AskForName(owner, FileNameOf(path));
    if (!name || *name == FileNameOf(path))
        return false;
    if (!IsPlainFileName(*name)) {
        ShowError(owner, "This is not a valid file name:\n" + *name);
        return false;
    }
    return ShellFileOperation(FO_RENAME, path, JoinPath(FolderOf(path), *name));
}

bool DeleteImageFile(const std::string& path) {
    if (!ShellFileOperation(FO_DELETE, path, ""))
        return false;
    NoteFileReplaced(path);
    return true;
}
