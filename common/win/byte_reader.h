// Reads little-endian fields from bytes that nobody vouches for. Reading past the end gives zeros and is remembered,
// so a parser can read a whole record and ask once whether it was there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : rest(bytes) {}

    // Whether everything asked for so far was there.
    bool Ok() const { return ok; }
    std::span<const uint8_t> Rest() const { return rest; }

    // Fewer than `count` bytes when the input ends first.
    std::span<const uint8_t> Take(uint64_t count) {
        ok = ok && count <= rest.size();
        const auto taken = rest.first(static_cast<size_t>(std::min<uint64_t>(count, rest.size())));
        rest = rest.subspan(taken.size());
        return taken;
    }

    // A fixed-width integer, or a record whose layout in memory is its layout in the file.
    template <typename Field>
    Field Read() {
        static_assert(std::is_trivially_copyable_v<Field>);
        Field field{};
        if (const auto bytes = Take(sizeof field); bytes.size() == sizeof field)
            std::memcpy(&field, bytes.data(), sizeof field);
        return field;
    }

private:
    std::span<const uint8_t> rest;
    bool ok = true;
};
