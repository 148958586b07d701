/*
 * Routes window messages and commands to handlers through tables. A table is searched from its
 * start and the first matching record wins, so order matters where command ranges overlap. What no
 * record takes goes to the default procedure that the table's edwp selects.
 */
#include "common/dispatch/dispatch.h"

LRESULT DispMessage(LPMSDI table, HWND hwnd, UINT uMessage, WPARAM wparam, LPARAM lparam) {
    for (const MSD& record : table->rgmsd)
        if (record.uMessage == uMessage)
            return record.pfnmsg(hwnd, uMessage, wparam, lparam);
    return DispDefault(table->edwp, hwnd, uMessage, wparam, lparam);
}

LRESULT DispCommand(LPCMDI table, HWND hwnd, WPARAM wparam, LPARAM lparam) {
    const WORD command = LOWORD(wparam);
    // Both ends of a range belong to it: 100 to 109 takes 109 but not 110.
    for (const CMD& record : table->rgcmd)
        if (record.wCommand.first <= command && command <= record.wCommand.last)
            return record.pfncmd(hwnd, command, HIWORD(wparam), reinterpret_cast<HWND>(lparam));
    return DispDefault(table->edwp, hwnd, WM_COMMAND, wparam, lparam);
}

LRESULT DispDefault(EDWP edwp, HWND hwnd, UINT uMessage, WPARAM wparam, LPARAM lparam) {
    switch (edwp) {
    case edwpWindow: return DefWindowProc(hwnd, uMessage, wparam, lparam);
    case edwpDialog: return DefDlgProc(hwnd, uMessage, wparam, lparam);
    case edwpMDIChild: return DefMDIChildProc(hwnd, uMessage, wparam, lparam);
    case edwpFrame: return DefFrameProc(hwnd, mdiClient, uMessage, wparam, lparam);
    default: return 0;
    }
}

LRESULT CmdEndDialog(HWND dialog, WORD command, WORD, HWND) {
    // The command's identifier becomes the dialog's result, so IDCANCEL ends it with 2.
    EndDialog(dialog, command);
    return 0;
}
