// The open images. Each lives in a numbered slot with its layers, its view and its colours; every command works on
// activeSlot.
//
// In a slot that is in use, each layer below layerCount has a whole picture, and all have the size and depth of the
// main layer. Only 24-bit images have more than that one. Images of 1 and 4 bits are held one byte a pixel.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/shell/document/blend.h"
#include "app/shell/document/image_format.h"
#include "common/pixels/picture.h"
#include "common/pixels/viewport.h"
#include "common/win/guards.h"

constexpr int slotCount = 100;
constexpr int maxLayers = 50;

// A slot has a colour for each of the first three roles; the reserved colour is one for all slots.
enum ColorRole : uint8_t { penRole, brushRole, transparentRole, reservedRole };

struct Layer : LayerLook {
    Picture picture;  // changed in place, or replaced through ReplaceLayers

    LayerHeader& layerHeader() { return picture.dib.header; }
    PixelView layerBits() { return picture.Pixels(); }
    PixelView layerMask() { return picture.Mask(); }
};

struct Slot {
    HWND slotWindow = nullptr;
    std::string slotPath;
    bool ownsFile = false;  // slotPath is the file it was opened from or last saved to, and not a made-up name
    SlotKind slotKind = SlotKind::Bmp;
    int slotBpp = 0;  // 1, 4, 8 or 24
    bool slotModified = false;
    int gifTransparent = -1;

    // Those beyond layerCount have no picture, but keep their look for an undo that brings them back.
    std::vector<Layer> layers;
    int layerCount = 0;
    int activeLayer = 0;
    bool showMask = true;
    PageBuffer displayBuffer;          // the blended layers, laid out like the main layer's pixels
    GdiObject<HPALETTE> layerPalette;  // the display palette, which all its layers share

    Viewport view;
    struct {
        bool horizontal = false, vertical = false;
    } scrollBarsShown;
    bool maximizedFlag = false;
    int maximizedZoom = actualSizeZoom;

    std::array<COLORREF, reservedRole> slotColorRgb{};   // for a 24-bit image
    std::array<uint8_t, reservedRole> slotColorIndex{};  // for a palette image
    bool brushEnabled = true, transparentEnabled = false;

    bool InUse() const { return layerCount > 0; }
    bool IsTrueColor() const { return slotBpp == 24; }

    // The rest is for a slot in use.
    std::span<Layer> Layers() { return std::span(layers).first(layerCount); }
    Layer& MainLayer() { return layers.front(); }
    Size slotSize() const { return layers.front().picture.Extent(); }
    PixelView Display() { return MainLayer().layerHeader().View(displayBuffer.data()); }
    uint8_t HighestIndex() const { return static_cast<uint8_t>(ColorCount(slotBpp) - 1); }
    // The main layer's colour table, as far as the depth can index it.
    std::span<RGBQUAD> Colors() { return std::span(MainLayer().layerHeader().colors).first(ColorCount(slotBpp)); }
    int maxLayerPercent() const;

    // A role's colour as FillPixels writes it: itself in a 24-bit image, else its index, within the image's depth.
    Bgr RolePixel(ColorRole role) const {
        return IsTrueColor() ? ToBgr(slotColorRgb[role]) : Gray(std::min(slotColorIndex[role], HighestIndex()));
    }
};

inline std::array<Slot, slotCount> slots;
inline int activeSlot = 0;

inline Slot& ActiveSlot() {
    return slots[activeSlot];
}
inline bool HasImage() {
    return ActiveSlot().InUse();
}
// Only while HasImage().
inline Layer& ActiveLayer() {
    return ActiveSlot().layers[ActiveSlot().activeLayer];
}

std::optional<int> SlotOfWindow(HWND window);
// The slot that has this path, in any letter case.
std::optional<int> SlotOfPath(const std::string& path);
std::optional<int> FirstFreeSlot();

// Something has been written to this path, so an open image that came from there is no longer safe in its file.
void NoteFileReplaced(const std::string& path);
