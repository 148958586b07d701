#include "common/win/paths.h"

#include <windows.h>

#include <algorithm>

#include "common/win/text.h"

namespace {

// Walks by characters, since in a double-byte code page the second byte of one can look like a backslash.
size_t FileNameStart(std::string_view path) {
    size_t start = 0;
    for (size_t i = 0; i < path.size(); i += IsDBCSLeadByte(path[i]) ? 2 : 1)
        if (path[i] == '\\' || path[i] == '/' || (path[i] == ':' && i == 1))
            start = i + 1;
    return start;
}

// The position of the full stop before the extension, or the path's length.
size_t ExtensionDot(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot != path.npos && dot >= FileNameStart(path) ? dot : path.size();
}

bool IsDeviceName(std::string_view name) {
    std::string stem = UpperCase(name.substr(0, name.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9')
        return stem.starts_with("COM") || stem.starts_with("LPT");
    return stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL";
}

std::vector<std::string> FindNames(const std::string& pattern, auto wanted) {
    std::vector<std::string> names;
    WIN32_FIND_DATA entry;
    const HANDLE search = FindFirstFile(pattern.c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (wanted(entry))
            names.push_back(entry.cFileName);
    } while (FindNextFile(search, &entry));
    FindClose(search);
    return names;
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (FileNameStart(path) != path.size() || path.ends_with(':'))
        path += '\\';
    return path.append(name);
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(FileNameStart(path)));
}

std::string FolderOf(std::string_view path) {
    const size_t start = FileNameStart(path);
    const bool root = start <= 1 || (start <= 3 && path[1] == ':');
    return std::string(path.substr(0, root ? start : start - 1));
}

std::string ExtensionOf(std::string_view path) {
    return std::string(path.substr(std::min(ExtensionDot(path) + 1, path.size())));
}

std::string WithoutExtension(std::string_view path) {
    return std::string(path.substr(0, ExtensionDot(path)));
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    return WithoutExtension(path).append(".").append(extension);
}

std::string AbsolutePath(const std::string& path) {
    std::string full(GetFullPathName(path.c_str(), 0, nullptr, nullptr), '\0');
    const DWORD length = GetFullPathName(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    full.resize(length < full.size() ? length : 0);
    return full;
}

std::string CurrentFolder() {
    return AbsolutePath(".");
}

std::string TemporaryFolder() {
    char path[MAX_PATH + 1];
    const DWORD length = GetTempPath(sizeof path, path);
    return {path, length < sizeof path ? length : 0};
}

bool IsPlainFileName(std::string_view name) {
    const auto isControl = [](unsigned char c) { return c < ' '; };
    return name.find_first_not_of(". ") != name.npos && FileNameStart(name) == 0 &&
           name.find_first_of(":*?\"<>|") == name.npos && std::ranges::none_of(name, isControl) && !IsDeviceName(name);
}

bool FileExists(const std::string& path) {
    return GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> FilesIn(std::string_view folder, std::string_view pattern) {
    return FindNames(JoinPath(folder, pattern),
                     [](const WIN32_FIND_DATA& entry) { return !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY); });
}

std::vector<std::string> FoldersIn(std::string_view folder, HiddenFolders hidden) {
    const DWORD unwanted = hidden == HiddenFolders::LeftOut ? FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM : 0;
    return FindNames(JoinPath(folder, "*"), [=](const WIN32_FIND_DATA& entry) {
        const DWORD examined = FILE_ATTRIBUTE_DIRECTORY | unwanted;
        return (entry.dwFileAttributes & examined) == FILE_ATTRIBUTE_DIRECTORY && entry.cFileName[0] != '.';
    });
}

std::vector<std::string> DriveRoots() {
    std::vector<std::string> roots;
    const DWORD drives = GetLogicalDrives();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (drives >> (letter - 'A') & 1)
            roots.push_back({letter, ':', '\\'});
    return roots;
}

std::string Quoted(std::string_view path) {
    return std::string("\"").append(path).append("\"");
}
