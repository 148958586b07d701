// File paths, taken apart and put together, and the contents of folders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The shortest that could name an image file: a one-letter name with an extension of three, bare or in a drive's root.
constexpr size_t shortestFileName = sizeof "a.bmp" - 1;
constexpr size_t shortestFullPath = sizeof "C:\\a.bmp" - 1;

// With exactly one backslash between the two.
std::string JoinPath(std::string_view folder, std::string_view name);

// What follows the last separator.
std::string FileNameOf(std::string_view path);
// What comes before the last separator; a drive's root keeps its backslash.
std::string FolderOf(std::string_view path);
// What follows the last full stop of the file name (never of a folder's name); empty when it has none.
std::string ExtensionOf(std::string_view path);
std::string WithoutExtension(std::string_view path);
std::string WithExtension(std::string_view path, std::string_view extension);

// Empty when the path cannot be resolved.
std::string AbsolutePath(const std::string& path);
std::string CurrentFolder();
std::string TemporaryFolder();

// Whether a name can only mean a file directly inside the folder it is joined to: no separators, drive, wildcards or
// device, and nothing that Windows would trim to "." or "..". Every name from a user or a file passes this first.
bool IsPlainFileName(std::string_view name);

bool FileExists(const std::string& path);

enum class HiddenFolders { LeftOut, Listed };

// Names, in the file system's order. Subfolders that begin with a full stop are always left out.
std::vector<std::string> FilesIn(std::string_view folder, std::string_view pattern = "*");
std::vector<std::string> FoldersIn(std::string_view folder, HiddenFolders hidden = HiddenFolders::LeftOut);

// "C:\" and so on, in upper case.
std::vector<std::string> DriveRoots();

// As one word of a command line, blanks and all.
std::string Quoted(std::string_view path);
