// The current filter, its file in the Filters folder, and its use on the active layer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/imageops/effects/convolution.h"

// The last file that was read, or what the filter editor has made of it.
inline FilterKernel filterKernel;

// Names have neither folder nor extension.
std::vector<std::string> FilterNames();

// Both tell the user of a failure. What a short file lacks stays as it is in filterKernel, and a file that exists is
// replaced only after asking.
bool ReadFilterFile(const std::string& name);
void WriteFilterFile(HWND owner, const std::string& name);

// Filters the active layer of a 24-bit image from the current undo step, which the caller has made sure of, and shows
// the result. False, after telling the user, when memory is short.
bool Convolve7x7(const FilterKernel& kernel);
