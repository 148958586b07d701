// The controls of the page setup dialog.
#pragma once

// PageSetupBox. The radio buttons are in the order of PageStyle, the edits and their spinners in that of Margin.
#define IDC_PAGE_PREVIEW 100
#define IDC_PAGE_COMPUTE_SIZE 101
#define IDC_PAGE_FIT 102
#define IDC_PAGE_CUSTOM 103
#define IDC_PAGE_LEFT 104
#define IDC_PAGE_TOP 105
#define IDC_PAGE_RIGHT 106
#define IDC_PAGE_BOTTOM 107
#define IDC_PAGE_LEFT_SPIN 108
#define IDC_PAGE_TOP_SPIN 109
#define IDC_PAGE_RIGHT_SPIN 110
#define IDC_PAGE_BOTTOM_SPIN 111
#define IDC_PAGE_PRINT_SETUP 117
#define IDC_PAGE_CENTER 119
#define IDC_PAGE_AUTO_SIZE 120
#define IDC_PAGE_ZOOM_IN 123
#define IDC_PAGE_ZOOM_OUT 124
#define IDC_PAGE_ZOOM 128
#define IDC_PAGE_APPLY 129
