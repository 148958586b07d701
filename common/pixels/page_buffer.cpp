#include "common/pixels/page_buffer.h"

#include <windows.h>

#include <cstring>

#include "common/pixels/image_size.h"

PageBuffer::~PageBuffer() {
    ReleasePages(pages);
}

PageBuffer PageBuffer::Allocate(int64_t size) {
    if (size < 1 || size > maxBufferBytes)
        return {};
    const auto bytes = static_cast<size_t>(size);
    return Adopt(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE), bytes);
}

PageBuffer PageBuffer::CopyOf(std::span<const uint8_t> bytes) {
    PageBuffer copy = Allocate(bytes.size());
    if (copy)
        std::memcpy(copy.data(), bytes.data(), bytes.size());
    return copy;
}

PageBuffer PageBuffer::Adopt(void* pages, size_t size) {
    PageBuffer buffer;
    buffer.pages = static_cast<uint8_t*>(pages);
    buffer.length = pages ? size : 0;
    return buffer;
}

uint8_t* PageBuffer::Detach() {
    length = 0;
    return std::exchange(pages, nullptr);
}

void ReleasePages(void* pages) {
    if (pages)
        VirtualFree(pages, 0, MEM_RELEASE);
}
