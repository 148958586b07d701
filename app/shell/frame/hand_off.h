// The picture that the command line names. It is opened by the editor that is running already, if there is one: the
// path travels in a file of the program folder, and a command says that it is there.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

// Absolute and without quotes. Empty when the command line is; nothing when the path is too long or is no path.
std::optional<std::string> CommandLinePath(std::string_view commandLine);

// Hands over the path that the command line names. False when the command line is too short to name a picture, which
// starts an editor of its own, or when the file cannot be written.
bool HandOff(std::string_view commandLine, const std::string& path, HWND runningFrame);

// For the editor's own command line and the path that it names. A command line of 7 characters or fewer opens
// nothing; a name of no known format brings up the Open dialog.
void OpenFirstPicture(std::string_view commandLine, const std::string& path);

// Brings the picture's window to the front, or opens it by its extension. A name of no known format is ignored.
void OpenOrActivate(const std::string& path);

LRESULT CmdHandOff(HWND frame, WORD command, WORD notification, HWND control);

// The frame's timer for pictures that were handed over while a dialog was open.
constexpr UINT_PTR handOffTimer = 1002;
void OpenHandedPictures();
