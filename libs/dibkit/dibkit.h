// dibkit.dll: palettes, depth conversion, flood fill, the colour sweep and the BMP writer.
//
// `header` is a movable global block holding a LayerHeader. `bits` are its rows, bottom-up, from the page allocator.
// Palettes and buffers that come back belong to the caller. Any progress callback may be null.
#pragma once

#include <windows.h>

#include <cstdint>

#include "common/pixels/layer_header.h"
#include "common/pixels/progress.h"

enum class PaletteKind : uint8_t { Binary = 1, Text = 2, Jasc = 3, GrayRamp = 100 };

// How CreateBIPalette chooses the colours for a bitmap without a table.
enum class PaletteMode : uint8_t { Popular = 0, Spectrum = 100 };

// Which pixels of the seed's colour a fill reaches.
enum class FillStyle : uint8_t { FourNeighbours, EightNeighbours, Diagonals, Everywhere };
enum class FillResult : int32_t { OutOfMemory = -1, Nothing = 0, Filled = 1 };

enum class AnimationMode : uint8_t { Outline = 0, InnerOutline = 1, Sweep = 100 };
enum class SweepSide : uint8_t { Left, Right, Bottom, Top };
enum class SweepArea : uint8_t { Transparent, Opaque, All };

extern "C" {

// Headers, palettes and the colour box.
HPALETTE WINAPI CreateDIBPalette(HGLOBAL header);
HGLOBAL WINAPI CopyHandle(HGLOBAL block);
WORD WINAPI PaletteSize(const void* header);
WORD WINAPI DIBNumColors(const void* header);
int WINAPI FillColorTable(HGLOBAL header, HPALETTE palette, DWORD count);
HPALETTE WINAPI ZelLoadResourcePalette(const char* name);
// Returns `initial` when the box is cancelled.
COLORREF WINAPI CMUColor(HWND owner, COLORREF initial, COLORREF customColors[16]);

// Files.
BOOL WINAPI SaveDIB(const char* path, HGLOBAL header, const uint8_t* bits, ProgressBegin, ProgressStep, ProgressEnd);
BOOL WINAPI SavePalette(const char* path, HGLOBAL header, PaletteKind kind, WORD count);
// Returns the image's logical depth afterwards, or 0 on failure.
WORD WINAPI LoadPalette(const char* path, HGLOBAL header, uint8_t* bits, PaletteKind kind, WORD bitDepth, ProgressBegin,
                        ProgressStep, ProgressEnd);

// Repacks rows. With `update` 1 the header follows and `bits` is released.
uint8_t* WINAPI changeBits(HGLOBAL header, uint8_t* bits, BYTE from, BYTE to, BOOL update);
// These two reduce 8-bit pixels in place.
HPALETTE WINAPI changeBPP81(HGLOBAL header, uint8_t* bits, int threshold, ProgressBegin, ProgressStep, ProgressEnd);
HPALETTE WINAPI changeBPP84(HGLOBAL header, uint8_t* bits, int lock, int nearest, ProgressBegin, ProgressStep,
                            ProgressEnd);
// The header follows; `bits` stays the caller's.
uint8_t* WINAPI changeBPP824(HGLOBAL header, const uint8_t* bits, ProgressBegin, ProgressStep, ProgressEnd);
// The header follows and `bits` is released.
uint8_t* WINAPI ResizeBM(int width, int height, HGLOBAL header, uint8_t* bits, ProgressBegin, ProgressStep,
                         ProgressEnd);

// Palettes from pixels.
HPALETTE WINAPI CreateTriplePalette(HGLOBAL header, const uint8_t* bits, ProgressBegin, ProgressStep, ProgressEnd);
HPALETTE WINAPI CreateBIPalette(const BITMAPINFOHEADER* header, const uint8_t* bits, PaletteMode mode);
// The header follows and `bits` is released.
uint8_t* WINAPI SizedPalette(LayerHeader* header, uint8_t* bits, int count, ProgressStep);

// The seed is counted from the top-left corner. `mask` has no row padding and may be null; it protects pixels, or,
// with `mark` set, is marked wherever the fill paints.
FillResult WINAPI FillCurImage(HGLOBAL header, uint8_t* bits, uint8_t* mask, DWORD x, DWORD y, DWORD index,
                               COLORREF color, FillStyle style, BOOL mark);
// Writes `value` into the mask over the region, and leaves the pixels alone. The unnamed arguments are ignored.
FillResult WINAPI FillCurImageMask2(HGLOBAL header, const uint8_t* bits, uint8_t* mask, DWORD x, DWORD y, DWORD,
                                    COLORREF, FillStyle style, BOOL, BYTE value);

// Outlines the opaque pixels or sweeps colours across the image, in place. The rows of `selectionMask` are padded to
// four bytes; those of `layerMask`, which counts only without it, are not. Returns `bits`, or null on failure.
uint8_t* WINAPI ZelAnimations(HGLOBAL header, BYTE bitDepth, uint8_t* bits, uint8_t* selectionMask, uint8_t* layerMask,
                              SweepSide side, SweepArea area, BYTE outlineIndex, BYTE transparentIndex, BYTE fromIndex,
                              BYTE toIndex, BYTE redIncrement, BYTE greenIncrement, BYTE blueIncrement,
                              COLORREF outlineColor, COLORREF transparentColor, COLORREF fromColor, COLORREF toColor,
                              AnimationMode mode, BOOL mark, ProgressBegin, ProgressStep, ProgressEnd);
}
