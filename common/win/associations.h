// The image file extensions, and the entries by which Windows opens such files with the editor. The editor, the
// installer and the uninstaller all keep them through this module. Another program's association is never cleared.
#pragma once

#include <bitset>
#include <string>

inline constexpr char editorFileName[] = "Korvelt.exe";

// In the order of the editor's check boxes and of its settings file.
enum class FileType { Bmp, Gif, Jpeg, Png, Ppm, Tga, Pcx, Tiff };

// One bit for each FileType.
using FileTypes = std::bitset<8>;
inline constexpr FileTypes allFileTypes{0xFF};

// Points the chosen types' extension keys, where they exist, to the editor's class and clears the others'. The class
// itself is written whatever is chosen; the result says whether it was.
bool WriteClassAssociations(const std::string& programFolder, FileTypes chosen);
// Clears every extension key and deletes the class.
void RemoveClassAssociations();

// The older list of associations in the registry, if the machine has one: sets the chosen types and clears the others.
void WriteMachineExtensions(const std::string& programFolder, FileTypes chosen);
// The oldest one, in WIN.INI: adds the extensions that have no entry yet.
void AddProfileExtensions(const std::string& programFolder);
