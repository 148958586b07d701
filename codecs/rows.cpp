#include "codecs/rows.h"

void SwapRedAndBlue(std::span<const uint8_t> source, std::span<uint8_t> target) {
    for (size_t i = 0; i < source.size(); i += 3) {
        target[i] = source[i + 2];
        target[i + 1] = source[i + 1];
        target[i + 2] = source[i];
    }
}
