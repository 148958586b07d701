// Table-driven window and dialog procedures. A window is a table of message handlers, and usually a table of
// command handlers behind its WM_COMMAND record. Tables are searched in order and the first match wins.
#pragma once

#include <windows.h>

#include <span>

#include "common/win/module.h"
#include "common/win/window.h"

// What happens to a message that no record handles.
enum EDWP { edwpNone, edwpWindow, edwpDialog, edwpMDIChild, edwpFrame };

using PFNMSG = LRESULT (*)(HWND hwnd, UINT uMessage, WPARAM wparam, LPARAM lparam);
using PFNCMD = LRESULT (*)(HWND hwnd, WORD wCommand, WORD wNotify, HWND hwndCtrl);

struct MSD {
    UINT uMessage;
    PFNMSG pfnmsg;
};

// One command id, or a run of them: {IDOK, CmdOk} or {{IDC_FIRST, IDC_LAST}, CmdChoice}.
struct CommandIds {
    constexpr CommandIds(WORD id) : first(id), last(id) {}
    constexpr CommandIds(WORD first, WORD last) : first(first), last(last) {}
    WORD first, last;
};

struct CMD {
    CommandIds wCommand;
    PFNCMD pfncmd;
};

struct MSDI {
    std::span<const MSD> rgmsd;
    EDWP edwp = edwpNone;
};

struct CMDI {
    std::span<const CMD> rgcmd;
    EDWP edwp = edwpNone;
};

using LPMSDI = const MSDI*;
using LPCMDI = const CMDI*;

// The client window that edwpFrame hands to the system; null in a program without an MDI frame.
inline HWND mdiClient;

LRESULT DispMessage(LPMSDI table, HWND hwnd, UINT uMessage, WPARAM wparam, LPARAM lparam);
LRESULT DispCommand(LPCMDI table, HWND hwnd, WPARAM wparam, LPARAM lparam);
LRESULT DispDefault(EDWP edwp, HWND hwnd, UINT uMessage, WPARAM wparam, LPARAM lparam);

// The WM_COMMAND record of a window: {WM_COMMAND, MsgCommand<cmdiMain>}.
template <const CMDI& table>
LRESULT MsgCommand(HWND hwnd, UINT, WPARAM wparam, LPARAM lparam) {
    return DispCommand(&table, hwnd, wparam, lparam);
}

template <const MSDI& table>
LRESULT CALLBACK WindowProc(HWND hwnd, UINT uMessage, WPARAM wparam, LPARAM lparam) {
    return DispMessage(&table, hwnd, uMessage, wparam, lparam);
}

template <const MSDI& table>
INT_PTR CALLBACK DialogProc(HWND dialog, UINT uMessage, WPARAM wparam, LPARAM lparam) {
    return DispMessage(&table, dialog, uMessage, wparam, lparam);
}

// Runs a dialog of this module's resources modally, with the thread's other windows waiting, and returns what it ended
// with.
template <const MSDI& table>
INT_PTR RunDialog(const char* resource, HWND owner, LPARAM parameter = 0) {
    const OtherWindowsWait wait(owner);
    return DialogBoxParam(ThisModule(), resource, owner, DialogProc<table>, parameter);
}

// Ends a dialog with the id of the button that was pressed.
LRESULT CmdEndDialog(HWND dialog, WORD command, WORD, HWND);
