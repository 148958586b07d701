// Reads a file from front to back as a ByteReader reads memory, but through a small window. For a format that is
// hardly compressed, fresh pages for the whole file would cost more than decoding it.
#pragma once

#include "common/win/byte_reader.h"
#include "common/win/files.h"

class FileReader {
public:
    static constexpr size_t windowBytes = 256 * 1024;

    explicit FileReader(const char* path);

    // False when the file cannot be opened or memory is short.
    explicit operator bool() const { return file && window; }
    size_t FileBytes() const;

    // Whether everything asked for so far was there.
    bool Ok() const { return ok; }

    // At most `windowBytes`, valid until the next call. Fewer than `count` when the file ends or fails first.
    std::span<const uint8_t> Take(size_t count) {
        if (count > rest.size())
            Refill();
        ok = ok && count <= rest.size();
        const auto taken = rest.first(std::min(count, rest.size()));
        rest = rest.subspan(taken.size());
        return taken;
    }

    template <typename Field>
    Field Read() {
        return ByteReader(Take(sizeof(Field))).template Read<Field>();
    }

private:
    void Refill();

    KernelHandle file;
    PageBuffer window = PageBuffer::Allocate(windowBytes);
    std::span<const uint8_t> rest;  // of the window
    bool ok = true;
};
