// Expands the LZW data of one GIF image.
#pragma once

#include <array>
#include <span>

#include "codecs/gifcodec/gif_format.h"
#include "common/pixels/page_buffer.h"

// Every string in the code table has been put out before, so an entry is only a place in the output, and expanding a
// code is a copy.
class LzwDecoder {
public:
    static constexpr int minCodeSize = 1, maxCodeSize = 9;

    // `blocks` begins with the image's chain of sub-blocks.
    LzwDecoder(std::span<const uint8_t> blocks, int codeSize, int64_t pixelCount);

    // False when memory is short.
    explicit operator bool() const { return input && output; }

    // The next pixels, which must not pass the image's last. Empty when the data is damaged or ends too soon.
    std::span<const uint8_t> GetLine(size_t length);

private:
    // A stretch of the output.
    struct String {
        uint32_t start, length;
    };
    struct State {
        uint32_t bitsRead, nextCode, codeWidth;
        String last;  // of no length after a clear code
    };

    bool DecodeUpTo(uint32_t end);

    const int codeSize;
    PageBuffer input;   // the data without its sub-block counts
    PageBuffer output;  // each pixel value once, for the literal codes, and then the image
    uint32_t inputBits = 0, handedOut;
    State state;
    std::array<String, codeCount> strings;
};
