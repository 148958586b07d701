// Memory from the page allocator, for everything whose size grows with a picture. Allocation can fail, and says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

class PageBuffer {
public:
    PageBuffer() = default;
    PageBuffer(PageBuffer&& other) noexcept { Swap(other); }
    PageBuffer& operator=(PageBuffer other) noexcept {
        Swap(other);
        return *this;
    }
    ~PageBuffer();

    // Zero-filled. Empty when memory is short or the size is not in 1 to maxBufferBytes.
    static PageBuffer Allocate(int64_t size);
    // The same, but with whatever the pages held: for a caller that writes every byte before any is read or leaves.
    static PageBuffer ForOverwrite(int64_t size);
    static PageBuffer CopyOf(std::span<const uint8_t> bytes);
    // Takes over pages that came across a library's boundary; null gives an empty buffer.
    static PageBuffer Adopt(void* pages, size_t size);

    // Gives the pages up, to hand them across a library's boundary.
    [[nodiscard]] uint8_t* Detach();

    explicit operator bool() const { return pages != nullptr; }
    uint8_t* data() { return pages; }
    const uint8_t* data() const { return pages; }
    size_t size() const { return length; }
    std::span<uint8_t> Bytes() { return {pages, length}; }
    std::span<const uint8_t> Bytes() const { return {pages, length}; }

    // The buffer as an array, for large work tables.
    template <typename T>
    std::span<T> As() {
        return {reinterpret_cast<T*>(pages), length / sizeof(T)};
    }

private:
    void Swap(PageBuffer& other) {
        std::swap(pages, other.pages);
        std::swap(length, other.length);
    }

    uint8_t* pages = nullptr;
    size_t length = 0;
};

// Releases pages that no PageBuffer owns, address space included. Null is allowed.
void ReleasePages(void* pages);

// Touching fresh pages costs several times what a copy into pages in use does. While a SparePages lives, the few
// buffers of a megabyte or more that the module released last are kept for its next requests of their size, up to an
// eighth of the address space. They go back to the system when the last SparePages ends, at Release, and when the
// system or the heap refuses a request, which is then made once more. A program that exports Shared() as
// KorveltSparePages has its libraries keep their buffers among its own spares too:
//     extern "C" __declspec(dllexport) const void* KorveltSparePages() { return SparePages::Shared(); }
class SparePages {
public:
    SparePages();
    ~SparePages();
    SparePages(const SparePages&) = delete;
    SparePages& operator=(const SparePages&) = delete;

    // How long the oldest of them has been kept, in milliseconds; nothing when none is.
    static std::optional<uint32_t> HeldFor();
    static void Release();
    static const void* Shared();
};
