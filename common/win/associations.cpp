#include "common/win/associations.h"

#include "common/win/paths.h"
#include "common/win/registry.h"
#include "common/win/text.h"

namespace {

constexpr char imageClass[] = "KORIMG1.Image";
constexpr char imageClassTitle[] = "Korvelt 2.00";
constexpr char machineExtensionsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Extensions";
constexpr char profileSection[] = "extensions";

struct Extension {
    const char* name;
    FileType type;

    bool In(FileTypes types) const { return types[static_cast<size_t>(type)]; }
};

constexpr Extension extensions[] = {
    {".bmp", FileType::Bmp},  {".gif", FileType::Gif},  {".jpg", FileType::Jpeg},  {".jpeg", FileType::Jpeg},
    {".jif", FileType::Jpeg}, {".png", FileType::Png},  {".ppm", FileType::Ppm},   {".tga", FileType::Tga},
    {".pcx", FileType::Pcx},  {".tif", FileType::Tiff}, {".tiff", FileType::Tiff},
};

// The form that both older lists use, where the caret stands for the file's name.
std::string ListEntry(const std::string& programFolder, const Extension& extension) {
    return JoinPath(programFolder, editorFileName) + " ^" + extension.name;
}

bool IsEditorsListEntry(const std::string& entry, const Extension& extension) {
    return EqualIgnoringCase(FileNameOf(entry), ListEntry("", extension));
}

void WriteExtensionKeys(FileTypes chosen) {
    for (const Extension& extension : extensions) {
        const RegistryKey key = OpenKey(HKEY_CLASSES_ROOT, extension.name, KEY_READ | KEY_SET_VALUE);
        if (extension.In(chosen))
            WriteKeyText(key, "", imageClass);
        else if (EqualIgnoringCase(ReadKeyText(key, "").value_or(""), imageClass))
            WriteKeyText(key, "", "");
    }
}

bool WriteImageClass(const std::string& editor) {
    const RegistryKey key = CreateKey(HKEY_CLASSES_ROOT, imageClass);
    return WriteKeyText(key, "", imageClassTitle) &&
           WriteKeyText(CreateKey(key.get(), "DefaultIcon"), "", editor + ",0") &&
           WriteKeyText(CreateKey(key.get(), "shell\\open\\command"), "", Quoted(editor) + " " + Quoted("%1"));
}

}  // namespace

bool WriteClassAssociations(const std::string& programFolder, FileTypes chosen) {
    WriteExtensionKeys(chosen);
    return WriteImageClass(JoinPath(programFolder, editorFileName));
}

void RemoveClassAssociations() {
    WriteExtensionKeys(FileTypes{});
    DeleteKey(HKEY_CLASSES_ROOT, imageClass);
}

void WriteMachineExtensions(const std::string& programFolder, FileTypes chosen) {
    const RegistryKey key = OpenKey(HKEY_LOCAL_MACHINE, machineExtensionsKey, KEY_READ | KEY_SET_VALUE);
    for (const Extension& extension : extensions) {
        const std::optional<std::string> entry = ReadKeyText(key, extension.name);
        if (extension.In(chosen))
            WriteKeyText(key, extension.name, ListEntry(programFolder, extension));
        else if (!entry || IsEditorsListEntry(*entry, extension))
            WriteKeyText(key, extension.name, "");
    }
}

void AddProfileExtensions(const std::string& programFolder) {
    for (const Extension& extension : extensions) {
        const std::string name = ExtensionOf(extension.name);
        char firstCharacter[2];
        if (GetProfileString(profileSection, name.c_str(), "", firstCharacter, sizeof firstCharacter) == 0)
            WriteProfileString(profileSection, name.c_str(), ListEntry(programFolder, extension).c_str());
    }
}
