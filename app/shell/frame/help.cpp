/*
 * Opens the WinHelp viewer at a topic and ends it again, but only if it was started from here.
 */
#include "app/shell/frame/help.h"

#include "app/shell/document/program_folder.h"
#include "app/shell/frame/frame.h"
#include "app/shell/frame/window_mode.h"
#include "common/win/paths.h"

namespace {

bool helpOpened = false;
int helpRequests = 0;

void TellHelpViewer(UINT command, ULONG_PTR argument) {
    const std::string helpFilePath = JoinPath(programFolder, "KORHELP.HLP");
    WinHelp(frameWindow, helpFilePath.c_str(), command, argument);
}

}  // namespace

void ShowHelp(HelpTopic topic) {
    MakeRoomForAnotherProgram();
    TellHelpViewer(HELP_CONTEXT, static_cast<ULONG_PTR>(topic));
    helpOpened = true;
    ++helpRequests;
}

void CloseHelp() {
    if (helpOpened)
        TellHelpViewer(HELP_QUIT, 0);
    helpOpened = false;
}

HelpWatch::HelpWatch() : requestsBefore(helpRequests) {}

void HelpWatch::CloseIfAsked() const {
    // A count that has moved, say from 3 to 4, means that help was asked for since this watch was
    // made.
    if (helpRequests != requestsBefore)
        CloseHelp();
}
