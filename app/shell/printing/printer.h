// The printer that the user has chosen, and the active layer on its page. None of this is saved.
#pragma once

#include "app/shell/printing/page_layout.h"
#include "common/win/guards.h"

inline PageSetup pageSetup;

// What the system's print dialogs have returned, for the next one. Null until then.
inline HGLOBAL devMode, devNames;

// With the settings of devMode; null when there is no default printer.
OwnedDC OpenDefaultPrinter();

// Null is no printer.
PrinterMetrics ReadPrinterMetrics(HDC printer);

// Draws the active layer where pageSetup puts it, with all lengths divided by `divisor`. False when nothing was drawn.
bool DrawPageLayout(HDC dc, const PrinterMetrics& printer, int divisor = 1);
