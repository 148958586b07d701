// Reads a file from front to back as a ByteReader reads memory, but through a small window. For a format that is
// hardly compressed, fresh pages for the whole file would cost more than decoding it.
#pragma once

#include "common/win/byte_reader.h"
#include "common/win/files.h"

class FileReader {
public:
    static constexpr size_t windowBytes = 512 * 1024;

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

    // Like Take, but leaves the bytes to be taken.
    std::span<const uint8_t> Peek(size_t count) {
        if (count > rest.size())
            Refill();
        return rest.first(std::min(count, rest.size()));
    }
    // Passes over bytes that Peek has shown.
    void Skip(size_t count) { rest = rest.subspan(count); }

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
