// Drives the real installer and uninstaller. Each test has a machine of its own, so none cleans up after itself.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/desktop.h"
#include "tests/support/host.h"

inline const std::string currentVersionKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";
inline const std::string editorKey = currentVersionKey + "App Paths\\Korvelt";
inline const std::string removalKey = currentVersionKey + "Uninstall\\Korvelt";

std::string StartMenu();
std::optional<std::string> KeyText(HKEY root, const std::string& path, const std::string& name = "");
void SetKeyText(HKEY root, const std::string& path, const std::string& name, const std::string& text);

// The files below a folder, by their paths from there, sorted.
std::vector<std::string> FilesBelow(const std::string& folder);

class SetupTest : public testing::Test {
protected:
    SetupTest();

    // Starts the installer anew and returns its agreement.
    Dialog StartInstaller();
    // Accepts the agreement and returns the next dialog, with the name typed in.
    Dialog GoToDestination(const std::string& name);
    // Expands the files into C:\name and returns the last dialog.
    Dialog GoToShortcuts(const std::string& name);
    void Install(const std::string& name);

    Dialog NextDialog(const std::string& caption) { return WaitForDialog(program->Id(), caption); }
    // Answers the next message box, and returns its caption, a colon and its text.
    std::string Answer(int button = IDOK);
    // The same for the box with which the program must end.
    std::string LastMessage();

    ScratchFolder folder;
    std::optional<Process> program;
};
