// The controls of the dialogs for a new layer and a new mask.
#pragma once

// IDD_NEWLAYER
#define IDC_NEWLAYER_COLORS 110
#define IDC_NEWLAYER_SAMPLE 111
#define IDC_NEWLAYER_CUSTOM 112

// IDD_NEWMASK
#define IDC_NEWMASK_CUSTOM 106
#define IDC_NEWMASK_INVERTED 113
#define IDC_NEWMASK_SAMPLE 114
#define IDC_NEWMASK_COLORS 115
