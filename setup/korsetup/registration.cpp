#include "setup/korsetup/registration.h"

#include <windows.h>

#include <shlobj.h>

#include "common/win/installation.h"
#include "common/win/paths.h"
#include "common/win/registry.h"
#include "common/win/text.h"
#include "common/win/window.h"
#include "setup/shared/main_window.h"
#include "setup/shared/system_entries.h"

namespace {

struct KeyValue {
    const char* name;
    std::string text;
};

bool ReportKeyFailure(const std::string& message) {
    ShowMessage(mainWindow, message, nullptr, MB_OK);
    return false;
}

// The key's parent belongs to Windows, and is not created.
bool WriteMachineKey(const char* path, std::initializer_list<KeyValue> values) {
    const std::string parentPath = FolderOf(path), name = FileNameOf(path);
    const RegistryKey parent = OpenKey(HKEY_LOCAL_MACHINE, parentPath, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE);
    if (!parent)
        return ReportKeyFailure("Couldn't open a key in registry\n" + parentPath);

    const RegistryKey key = CreateKey(parent.get(), name);
    for (const KeyValue& value : values)
        if (!WriteKeyText(key, value.name, value.text))
            return ReportKeyFailure("Couldn't create key in registry\n" + name);
    return true;
}

void ReleaseInterface(IUnknown* object) {
    object->Release();
}

template <typename Interface>
using ComObject = Owned<Interface*, ReleaseInterface>;

HRESULT CreateShellLink(const std::string& target, const std::string& path, const char* description) {
    wchar_t widePath[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH))
        return HRESULT_FROM_WIN32(GetLastError());

    void* object = nullptr;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLink, &object);
    if (FAILED(result))
        return result;
    const ComObject<IShellLink> link(static_cast<IShellLink*>(object));
    if (FAILED(result = link->SetPath(target.c_str())) || FAILED(result = link->SetDescription(description)) ||
        FAILED(result = link->QueryInterface(IID_IPersistFile, &object)))
        return result;
    return ComObject<IPersistFile>(static_cast<IPersistFile*>(object))->Save(widePath, TRUE);
}

}  // namespace

bool RegisterExtensions(const std::string& programFolder) {
    AddProfileExtensions(programFolder);
    return WriteClassAssociations(programFolder, allFileTypes);
}

bool RegisterApplication(const std::string& programFolder, const std::string& startMenuFolder) {
    const bool editorRegistered = WriteMachineKey(
        appPathsKey, {{"", JoinPath(programFolder, UpperCase(editorFileName))}, {appPathsFolderValue, programFolder}});
    const bool uninstallerRegistered =
        WriteMachineKey(uninstallKey, {{"DisplayName", "Korvelt"},
                                       {"UninstallString", Quoted(JoinPath(programFolder, uninstallerFileName))},
                                       {shortcutFolderValue, startMenuFolder},
                                       {programFolderValue, programFolder}});
    return editorRegistered && uninstallerRegistered;
}

bool CreateShortcuts(const std::string& programFolder, const std::string& startMenuFolder) {
    if (FAILED(CoInitialize(nullptr)))
        return false;
    const ScopeExit uninitialize([] { CoUninitialize(); });

    CreateDirectory(startMenuFolder.c_str(), nullptr);
    bool created = true;
    for (const Shortcut& shortcut : shortcuts)
        created &= SUCCEEDED(CreateShellLink(JoinPath(programFolder, shortcut.target),
                                             JoinPath(startMenuFolder, shortcut.link), shortcut.description));
    return created;
}
