// What the installer leaves outside the program folder, for Windows and the uninstaller to find.
#pragma once

#include "common/win/associations.h"

inline constexpr char uninstallerFileName[] = "uninstall.exe";

// Below HKEY_LOCAL_MACHINE.
inline constexpr char uninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Korvelt";
inline constexpr char programFolderValue[] = "Progdir";
inline constexpr char shortcutFolderValue[] = "Scdir";

struct Shortcut {
    const char* link;    // in the Start menu's folder
    const char* target;  // in the program folder
    const char* description;
};

inline constexpr Shortcut shortcuts[] = {
    {"Korvelt.lnk", editorFileName, "Korvelt"},
    {"Uninstall.lnk", uninstallerFileName, "Uninstall"},
    {"Readme.lnk", "Readme.wri", "Readme"},
};
