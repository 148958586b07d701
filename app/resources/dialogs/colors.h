// The controls of the colour map and of the mask colour dialog.
#pragma once

// In the order of the roles.
#define IDC_COLORMAP_PEN 200
#define IDC_COLORMAP_BRUSH 201
#define IDC_COLORMAP_TRANSPARENT 202
#define IDC_COLORMAP_RESERVED 203
#define IDC_COLORMAP_UNDO 300
#define IDC_COLORMAP_OPTIMIZED 400
#define IDC_COLORMAP_CUSTOM 401
#define IDC_COLORMAP_SPECTRUM 402

#define IDC_MASKCOLOR_CUSTOM 100
#define IDC_MASKCOLOR_SAMPLE 101
#define IDC_MASKCOLOR_CLEAR 102
#define IDC_MASKCOLOR_ADD 103
#define IDC_MASKCOLOR_NEAREST 104
#define IDC_MASKCOLOR_RANGE 105

// What both tell about a cell.
#define IDC_CELL_RED 500
#define IDC_CELL_GREEN 501
#define IDC_CELL_BLUE 502
#define IDC_CELL_INDEX 503
#define IDC_CELL_PIXELS 504
