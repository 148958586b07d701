// The pictures beside the items of a tree view.
#pragma once

#include <windows.h>

#include <initializer_list>

// From square bitmap resources, whose white is transparent. After a failure, which is reported, the tree has none.
// A tree view does not destroy its images.
void SetTreeImages(HWND tree, int side, std::initializer_list<const char*> bitmaps);
