// The dialogs for opening, converting, creating and capturing images.
#pragma once

// Added to the system's file dialogs.
#define IDD_OPEN_PREVIEW 21
#define IDC_OPEN_WIDTH 22
#define IDC_OPEN_HEIGHT 23
#define IDC_OPEN_DEPTH 24
#define IDC_OPEN_BYTES 25
#define IDC_OPEN_PICTURE 26

#define IDD_BATCH 27
#define IDC_BATCH_FORMAT 28
#define IDC_BATCH_BROWSE 29
#define IDC_BATCH_FOLDER 30

// IDD_BATCHSTATUS.
#define IDC_BATCHSTATUS_LOG 465

// NewBit. A depth's radio button is IDC_NEW_DEPTH plus the depth, with 9 for 8-bit grey.
#define IDC_NEW_WIDTH 39
#define IDC_NEW_HEIGHT 40
#define IDC_NEW_HEIGHT_SPIN 100
#define IDC_NEW_WIDTH_SPIN 101
#define IDC_NEW_SELECT_PALETTE 103
#define IDC_NEW_PALETTE 104
#define IDC_NEW_CLEAR_PALETTE 105
#define IDC_NEW_DEPTH 500
#define IDC_NEW_DEPTH_1 501
#define IDC_NEW_DEPTH_4 504
#define IDC_NEW_DEPTH_8 508
#define IDC_NEW_DEPTH_GRAY 509
#define IDC_NEW_DEPTH_24 524

// IDD_CAPTURE.
#define IDC_CAPTURE_DELAY 3000
#define IDC_CAPTURE_TARGET 3003
#define IDC_CAPTURE_ALL 3004
#define IDC_CAPTURE_REMOVE 3005
#define IDC_CAPTURE_ADD 3006
#define IDC_CAPTURE_SEQUENCE 3007
