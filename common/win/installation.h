// Where the installer records the program folder, for the editor to find its files by.
#pragma once

// Below HKEY_LOCAL_MACHINE.
inline constexpr char appPathsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Korvelt";
inline constexpr char appPathsFolderValue[] = "Path";
