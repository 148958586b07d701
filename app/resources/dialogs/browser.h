// The controls of the image browser and of its options dialog.
#pragma once

// The browser's window, and its ViewerBar.
#define IDC_VIEWER_BAR 704
#define IDC_VIEWER_TREE 7480
#define IDC_VIEWER_LIST 7482
#define IDC_VIEWER_PROGRESS 7484
#define IDC_VIEWER_FOLDERS 7485

// IDD_VIEWER_OPTIONS.
#define IDC_THUMB_SORT 100
#define IDC_THUMB_HEIGHT_SPIN 101
#define IDC_THUMB_WIDTH_SPIN 102
#define IDC_THUMB_WIDTH 103
#define IDC_THUMB_HEIGHT 104
