// A LayerHeader on its way across a library's boundary, where it travels as a movable global block.
#pragma once

#include "common/pixels/layer_header.h"
#include "common/win/guards.h"

// The caller's side: lends a header to an export for the length of the call, and takes back what the export made of
// it. A const header is only lent. If the block cannot be had the export sees null, which every export refuses.
//     changeBPP81(HeaderBlock(dib.header), dib.bits.data(), ...);
class HeaderBlock : Pinned {
public:
    explicit HeaderBlock(const LayerHeader& header) : block(GlobalAlloc(GHND, sizeof header)) {
        if (Locked<LayerHeader> copy{block.get()})
            *copy = header;
    }
    explicit HeaderBlock(LayerHeader& header) : HeaderBlock(std::as_const(header)) { lender = &header; }
    ~HeaderBlock() {
        if (Locked<LayerHeader> copy{block.get()}; copy && lender)
            *lender = *copy;
    }

    operator HGLOBAL() const { return block.get(); }

private:
    GlobalBlock block;
    LayerHeader* lender = nullptr;
};

// The export's side: null unless the block locks and has room for a whole LayerHeader.
class LockedHeader : public Locked<LayerHeader> {
public:
    explicit LockedHeader(HGLOBAL block)
        : Locked(block && GlobalSize(block) >= sizeof(LayerHeader) ? block : nullptr) {}
};
