// Compresses the pixels of one GIF image and writes them as a chain of sub-blocks.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "codecs/gifcodec/gif_format.h"
#include "common/win/files.h"

class LzwEncoder {
public:
    // `codeSize` is 2 to 8; only so many low bits of each pixel count.
    explicit LzwEncoder(int codeSize);

    // False when memory is short.
    explicit operator bool() const { return static_cast<bool>(longerStrings); }

    // A row has at least one pixel. Strings run on from one row into the next.
    void PutLine(std::span<const uint8_t> row, FileWriter& file);
    // Ends the data and the chain, after at least one row.
    void Finish(FileWriter& file);

    // Whether a sub-block has been given to the file. The first holds the first clear code.
    bool Started() const { return started; }

private:
    // Packs codes into bytes, low bits first.
    struct Packer {
        uint32_t nextCode, codeWidth;
        uint32_t bits = 0, bitCount = 0;  // of the byte that is not full yet
        size_t length = 0;                // of the full bytes

        void Put(uint32_t code, std::span<uint8_t> bytes);
    };

    void Restart();
    void MakeRoom(size_t codes);
    void WriteSubBlocks(size_t shortest, FileWriter& file);

    const uint32_t codeSize, clearCode;
    // At pixel * codeCount + code: the code of that string followed by that pixel, or 0. Neighbouring pixels have few
    // values, so the part in use stays in the cache.
    PageBuffer longerStrings;
    std::array<uint32_t, codeCount> places;  // of each string's code in `longerStrings`, to clear only those
    std::optional<uint32_t> prefix;          // the string that is being extended
    Packer packer;
    std::vector<uint8_t> packed;
    bool started = false;
};
