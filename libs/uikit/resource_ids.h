// The numbers of uikit's dialog, its controls and its icons.
#pragma once

#define IDD_BROWSE_FOLDER 400
#define IDI_UP 401
#define IDI_FOLDER 402
#define IDC_CURRENT_PATH 403
#define IDC_CREATE_FOLDER 404
#define IDC_FOLDERS 405
#define IDC_DRIVES 406
#define IDC_NEW_NAME 407
