// The window that shows one slot's image. More of its interface is in document/notify.h.
#pragma once

#include <windows.h>

#include <string>

#include "common/pixels/geometry.h"

bool RegisterImageWindowClass();

// Closes the images one by one, asking about each that is modified. False when the user has stopped it, or a save has
// failed: that image and the remaining ones stay open.
bool CloseAllImages();

enum class LayoutMode {
    Plain,
    Zoom,  // scrolls towards the focus point, and may fit the window to the image
};

// `focus` is in window pixels.
void LayoutImageWindow(int slot, LayoutMode mode, Point focus = {});
void RelayoutAllImages();
void SetImageWindowTitle(int slot);

// The size of a window that just holds the slot's view at its zoom, or as much of it as fits into `room`.
Size FittedWindowSize(int slot, Size room);

// Gives the active image this zoom index.
void SetZoom(int zoom);

// Scrolls the active image by this many of its pixels, as far as it goes, and repaints it.
void ScrollImage(Point by);

// Paints a slot's window from its display buffer, as far as `dc` is not clipped. Unlike RepaintImage it leaves a
// floating selection where it is drawn.
void PaintImageView(HDC dc, int slot);

// Brings the window of the image with this path to the front, if there is one.
bool FindOpenImage(const std::string& path);

// Makes a slot the active one and brings its window to the front.
void ActivateImage(int slot);
