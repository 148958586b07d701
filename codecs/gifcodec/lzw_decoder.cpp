#include "codecs/gifcodec/lzw_decoder.h"

#include <cstring>

#include "common/win/byte_reader.h"

namespace {

// Strings are copied in whole chunks, so the output needs room for one more behind its longest string.
constexpr uint32_t copyChunk = 16;

// Keeps a position in bits within 32 bits.
constexpr size_t maxInputBytes = UINT32_MAX / 8 - sizeof(uint32_t);

// Returns the number of bytes joined.
size_t JoinSubBlocks(std::span<const uint8_t> blocks, std::span<uint8_t> joined) {
    ByteReader reader(blocks);
    size_t length = 0;
    while (const uint8_t count = reader.Read<uint8_t>()) {
        const auto block = reader.Take(count);
        std::ranges::copy(block, joined.subspan(length, block.size()).begin());
        length += block.size();
    }
    return length;
}

uint32_t ReadCode(std::span<const uint8_t> input, uint32_t position, uint32_t width) {
    uint32_t bits;
    std::memcpy(&bits, input.subspan(position / 8, sizeof bits).data(), sizeof bits);
    return bits >> position % 8 & ((1u << width) - 1);
}

void CopyInChunks(std::span<uint8_t> bytes, uint32_t from, uint32_t to, uint32_t length) {
    uint32_t done = 0;
    do {
        uint8_t chunk[copyChunk];
        std::memcpy(chunk, bytes.subspan(from + done, copyChunk).data(), copyChunk);
        std::memcpy(bytes.subspan(to + done, copyChunk).data(), chunk, copyChunk);
        done += copyChunk;
    } while (done < length);
}

}  // namespace

LzwDecoder::LzwDecoder(std::span<const uint8_t> blocks, int codeSize, int64_t pixelCount) : codeSize(codeSize) {
    const uint32_t clearCode = 1u << codeSize;
    blocks = blocks.first(std::min(blocks.size(), maxInputBytes));
    input = PageBuffer::Allocate(blocks.size() + sizeof(uint32_t));
    output = PageBuffer::Allocate(clearCode + pixelCount + codeCount + copyChunk);
    if (!*this)
        return;

    inputBits = static_cast<uint32_t>(8 * JoinSubBlocks(blocks, input.Bytes()));
    for (uint32_t code = 0; code < clearCode; ++code) {
        output.Bytes()[code] = static_cast<uint8_t>(code);
        strings[code] = {code, 1};
    }
    handedOut = clearCode;
    state = {.bitsRead = 0, .nextCode = clearCode + 2, .codeWidth = codeSize + 1u, .last = {handedOut, 0}};
}

std::span<const uint8_t> LzwDecoder::GetLine(size_t length) {
    const auto line = output.Bytes().subspan(handedOut, length);
    handedOut += static_cast<uint32_t>(length);
    return DecodeUpTo(handedOut) ? line : std::span<uint8_t>{};
}

bool LzwDecoder::DecodeUpTo(uint32_t end) {
    // Local copies stay in registers; members would be read again after every byte that is written.
    const std::span<const uint8_t> data = input.Bytes();
    const std::span<uint8_t> pixels = output.Bytes();
    const uint32_t clearCode = 1u << codeSize, endCode = clearCode + 1;
    auto [bitsRead, nextCode, codeWidth, last] = state;

    for (uint32_t place = last.start + last.length; place < end; place += last.length) {
        const uint32_t code = ReadCode(data, bitsRead, codeWidth);
        bitsRead += codeWidth;
        if (bitsRead > inputBits || code == endCode)
            return false;
        if (code == clearCode) {
            nextCode = endCode + 1;
            codeWidth = codeSize + 1;
            last = {place, 0};
            continue;
        }

        // The new string is the last one and the first pixel of this one. A full table stays as it is.
        if (last.length > 0 && nextCode < codeCount)
            strings[nextCode++] = {last.start, last.length + 1};
        if (code >= nextCode)
            return false;
        if (nextCode >> codeWidth && codeWidth < maxCodeWidth)
            ++codeWidth;

        const String string = strings[code];
        CopyInChunks(pixels, string.start, place, string.length);
        // The string that has just been defined ends in its own first pixel, which was not there before the copy.
        if (string.start + string.length > place)
            pixels[place + string.length - 1] = pixels[place];
        last = {place, string.length};
    }
    state = {bitsRead, nextCode, codeWidth, last};
    return true;
}
