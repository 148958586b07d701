// The system's open and save dialogs, for every kind of file that the editor knows.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <string>
#include <vector>

struct FileDialog {
    HWND owner;
    UINT filter;  // a string id
    int filterIndex = 1;
    DWORD flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    std::string title, folder, fileName, defaultExtension;
    LPOFNHOOKPROC hook = nullptr;
    const char* templateName = nullptr;
};

struct ChosenFiles {
    std::vector<std::string> paths;  // none after Cancel
    int filterIndex = 0;

    explicit operator bool() const { return !paths.empty(); }
};

ChosenFiles RunOpenDialog(const FileDialog& dialog);
ChosenFiles RunSaveDialog(const FileDialog& dialog);

// What a filter string's entries are called, in their order.
std::vector<std::string> FilterDescriptions(UINT filter);

// True when there is no such file, or the user agrees to lose it.
bool MayReplaceFile(HWND owner, const std::string& path);

void ReportTooManyFiles(HWND owner);
