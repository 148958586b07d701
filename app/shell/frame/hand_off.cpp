/*
 * Brings a picture path from a command line to an open image, in this editor or in one that is
 * already running. HandOff writes the path to a file and sends a command; in the running editor
 * CmdHandOff reads the file into handedPictures, and OpenHandedPictures works that list off, or
 * sets a timer to try again later. OpenFirstPicture serves an editor that opens its own command
 * line's picture.
 */
#include "app/shell/frame/hand_off.h"

#include <vector>

#include "app/paint/tools/tool_input.h"
#include "app/shell/document/program_folder.h"
#include "app/shell/files/file_commands.h"
#include "app/shell/files/file_options.h"
#include "app/shell/files/image_files.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/messages.h"
#include "app/shell/view/image_window.h"
#include "common/win/files.h"
#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

constexpr size_t handOffFileSize = 1500;
constexpr size_t longestPath = 511;
constexpr UINT retryMilliseconds = 200;

std::vector<std::string> handedPictures;

std::string HandOffFile() {
    return JoinPath(programFolder, "kvopened.cfg");
}

// Up to the first zero, if there is one.
std::string ReadHandOffFile() {
    // A file that cannot be read counts as an empty one and gives an empty name, not an error.
    const PageBuffer file = ReadWholeFile(HandOffFile()).value_or(PageBuffer{});
    const std::string_view text = BytesAsText(file.Bytes()).substr(0, handOffFileSize);
    return std::string(text.substr(0, text.find('\0')));
}

FormatId FormatOfName(const std::string& path) {
    return EqualIgnoringCase(ExtensionOf(path), "jpe") ? FormatId::Jpeg : FormatFromExtension(path);
}

bool OpenPicture(const std::string& path) {
    const FormatId format = FormatOfName(path);
    if (format == FormatId::Unknown)
        return false;
    formatId = format;
    return LoadImageFile(path, format);
}

}  // namespace

std::optional<std::string> CommandLinePath(std::string_view commandLine) {
    constexpr std::string_view wrapping = " \t\"";
    const size_t first = commandLine.find_first_not_of(wrapping);
    if (first == commandLine.npos)
        return "";
    // Only the ends are stripped, so blanks inside a path stay. For "a.bmp" in quotes, first is 1
    // and the last letter is at 5, which makes 5 characters.
    const std::string path =
        AbsolutePath(std::string(commandLine.substr(first, commandLine.find_last_not_of(wrapping) + 1 - first)));
    return path.empty() || path.size() > longestPath ? std::nullopt : std::optional(path);
}

bool HandOff(std::string_view commandLine, const std::string& path, HWND runningFrame) {
    // As typed: made absolute, even a name of two letters would be long enough.
    std::string record = path;
    // Padded with zeros. A path from CommandLinePath has at most 511 bytes, so it is not cut, and
    // a zero follows it for ReadHandOffFile to stop at.
    record.resize(handOffFileSize);
    if (commandLine.size() < shortestFileName || !ReplaceWholeFile(HandOffFile(), TextBytes(record)))
        return false;
    // Passes on the right to come to the front, which the running editor needs for its
    // SetForegroundWindow.
    AllowSetForegroundWindow(ASFW_ANY);
    // Sent, not posted: on return the running editor has read the file.
    SendMessage(runningFrame, WM_COMMAND, IDM_HAND_OFF, 0);
    return true;
}

void OpenFirstPicture(std::string_view commandLine, const std::string& path) {
    // Measured as typed, as the hand-off measures it.
    if (commandLine.size() < shortestFullPath)
        return;
    if (FormatOfName(path) == FormatId::Unknown)
        return SendFrameCommand(IDM_OPEN);
    lastSaveFolder = FolderOf(path);
    if (OpenPicture(path))
        SendFrameCommand(IDM_FIT_TO_IMAGE);
}

void OpenOrActivate(const std::string& path) {
    if (!FindOpenImage(path))
        OpenPicture(path);
}

LRESULT CmdHandOff(HWND frame, WORD, WORD, HWND) {
    // Read at once, even if the picture has to wait, because the next hand-off overwrites the
    // file.
    handedPictures.push_back(ReadHandOffFile());
    if (IsIconic(frame))
        ShowWindow(frame, SW_RESTORE);
    SetForegroundWindow(GetLastActivePopup(frame));
    OpenHandedPictures();
    return 0;
}

void OpenHandedPictures() {
    // A dialog works on the active image, which must not change under it.
    if (!IsWindowEnabled(frameWindow) || slotSetupBusy) {
        // Setting the same timer again replaces it, so repeated tries leave one running.
        SetTimer(frameWindow, handOffTimer, retryMilliseconds, nullptr);
        return;
    }
    KillTimer(frameWindow, handOffTimer);
    EndToolCapture();
    // The list is emptied before the first picture opens, so a hand-off that arrives meanwhile
    // does not change the one being walked.
    for (const std::string& name : std::exchange(handedPictures, {})) {
        if (const std::optional<std::string> path = CommandLinePath(name))
            OpenOrActivate(*path);
        else
            ShowNumberedError(MSG_CANNOT_OPEN_FILE);
    }
}
