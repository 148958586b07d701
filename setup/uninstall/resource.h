// The numbers of the uninstaller's resources and controls.
#pragma once

#define IDS_APP_NAME 1
#define IDI_UNINSTALL 1
#define IDM_EXIT 2

// IDD_UINST
#define IDC_REMOVAL_BAR 104
#define IDC_REMOVAL_STATUS 105
