// What is installed into the program folder: the rows of setup/payload.txt, and the subfolders that hold them.
#pragma once

struct PayloadRow {
    const char* target;  // from the program folder, beginning with a backslash
    const char* compressedName;
};

inline constexpr PayloadRow payload[] = {
#include "payload_rows.inc"
};
inline constexpr int payloadRowCount = sizeof payload / sizeof *payload;

// The subfolders.
inline constexpr const char* makeDir[] = {"KvImage", "Pen", "AirBrush", "Filters"};
