// The controls of the filter editor and of the dialog that asks for a name.
#pragma once

// One edit for each number of a filter, in the order of its file.
#define IDC_FILTER_FIRST_WEIGHT 101
#define IDC_FILTER_DIVISOR 150
#define IDC_FILTER_BIAS 151
#define IDC_FILTER_APPLY 200
#define IDC_FILTER_SAVE_AS 203
#define IDC_FILTER_LIST 300

#define IDC_NAME_EDIT 500
