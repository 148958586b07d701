// The numbers of the editor's bitmaps, cursors and icons. Those that artwork.rc lists by name are loaded by that name.
#pragma once

#define IDB_TOOLBAR 84
#define IDB_STYLEBAR 85
#define IDB_IMAGEBAR 86
#define IDB_PALETTEBAR 87
#define IDB_VIEWERBAR 88
#define IDB_LAYER_SELECTED 500
#define IDB_LAYER 501

#define IDCUR_CROSS 64
#define IDCUR_AIRBRUSH 65
#define IDCUR_FILL 66
#define IDCUR_PEN 67
#define IDCUR_ZOOM 68

#define IDI_IMAGE_WINDOW 102
