// Small pictures for tests: written out by hand, made up, or made and read by ImageMagick, the independent judge.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/pixels/picture.h"

// Pixel values, top row first: 0xRRGGBB at 24 bits, the byte itself at 8.
using Rows = std::vector<std::vector<int>>;

Dib DibOf(int bitCount, const Rows& rows);
Rows RowsOf(ConstPixelView pixels);

// Colours as 0xRRGGBB.
using Colors = std::vector<int>;

Colors ColorsOf(std::span<const RGBQUAD> table);

// Random pixels and colours, the same for the same seed. Below 24 bits the pixels are one byte each, as the editor
// holds them, with ColorCount(depth) colours.
Dib RandomDib(Size size, int depth, unsigned seed = 1);

// The colours that a bitmap of 8 or 24 bits shows, as a 24-bit one.
Dib ShownColors(const Dib& dib);

// For a 24-bit bitmap, counted from its top-left corner.
Bgr ColorAt(const Dib& dib, Point pixel);
Rect BoundsOfColor(const Dib& dib, Bgr color);

// Names the first pixel that differs by more than the tolerance in any byte.
testing::AssertionResult PixelsMatch(ConstPixelView actual, ConstPixelView expected, int tolerance = 0);

// Runs `convert` with these arguments in the current directory; fails the test if it fails.
void Convert(const std::string& arguments);
// A file as ImageMagick reads it, in 24 bits; empty if it cannot.
Dib ReadWithImageMagick(const std::string& path);
// Writes the colours that a bitmap shows to `output`: any options of convert, then a file name.
void WriteWithImageMagick(const Dib& dib, const std::string& output);

std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, Size size);
std::ostream& operator<<(std::ostream& out, Rect rect);
