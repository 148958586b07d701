// Where the editor's own files are.
#pragma once

#include <string>

// Found once, at start.
inline std::string programFolder;

constexpr const char* untitledFolderName = "KvImage";
constexpr const char* penFolderName = "Pen";
constexpr const char* airbrushFolderName = "AirBrush";
constexpr const char* filterFolderName = "Filters";
