// The steps of an installation, and what the user has chosen in them so far.
#pragma once

#include <windows.h>

#include <string>

enum class Step { Agreement = 500, Destination, Expansion, ExpansionTick, Installed, Failed, Canceled };

inline std::string folderName = "Korvelt";  // of the program folder, and of the Start menu's
inline std::string installDir;

// Each runs its dialog over the main window and returns the step that follows.
Step CmdAgree();
Step CmdDir();
Step CmdCop();
Step CmdShortcut();

// Expands one more file, while CmdCop's dialog is open.
void ExpansionTick();

// Ends the dialog with IDCANCEL if the user confirms.
LRESULT CmdCancelSetup(HWND dialog, WORD, WORD, HWND);
