/*
 * Copies a LayerHeader into or out of the caller's global block, which is locked for the length of
 * each call.
 */
#include "codecs/exchange.h"

#include "common/win/header_block.h"

uint8_t* HandOver(Dib dib, HGLOBAL header) {
    const LockedHeader target(header);
    if (!dib || !target)
        return nullptr;
    *target = dib.header;
    // Detached last: on the early return above, `dib` still owns its pixels and releases them.
    return dib.bits.Detach();
}

std::optional<LayerHeader> SourceHeader(HGLOBAL header, const uint8_t* bits) {
    const LockedHeader source(header);
    if (!source || !bits || !source->Bytes())
        return std::nullopt;
    return *source;
}
