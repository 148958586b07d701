#include "common/pixels/page_buffer.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <mutex>
#include <new>

#include "common/pixels/image_size.h"

namespace {

constexpr size_t pageBytes = 4096, smallestSpare = size_t{1} << 20;

// The spares hold at most this share of what the process can address, which in 32 bits is two or four gigabytes.
constexpr int addressSpaceShare = 8;

size_t SpareRoom() {
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return static_cast<size_t>(std::min<DWORDLONG>(status.ullTotalVirtual / addressSpaceShare, SIZE_MAX));
}

// Closing a picture releases five: its pixels and mask, those of its undo step, and what shows it. Opening the next
// one asks for the same again, and a library reads its file into one more.
struct Spares {
    struct Spare {
        void* pages = nullptr;
        size_t size = 0;  // in whole pages
        DWORD keptAt = 0;
    };

    std::mutex lock;
    std::atomic<int> keepers;
    std::array<Spare, 6> kept;  // the oldest first, and the empty places last
    const size_t room = SpareRoom();

    // Pages of the size, if one is kept.
    void* Take(size_t size) {
        if (keepers == 0 || size < smallestSpare)
            return nullptr;
        const std::scoped_lock hold(lock);
        for (size_t place = kept.size(); place-- > 0;)
            if (kept[place].pages && kept[place].size == size)
                return Remove(place).pages;
        return nullptr;
    }

    // Whether the pages are kept. The oldest spares make room for them, in places and in bytes.
    bool Keep(void* pages, size_t size) {
        if (keepers == 0 || size < smallestSpare || size > room)
            return false;
        std::array<Spare, std::tuple_size_v<decltype(kept)>> evicted;
        {
            const std::scoped_lock hold(lock);
            size_t held = 0;
            for (const Spare& spare : kept)
                held += spare.size;
            for (Spare& oldest : evicted)
                if (kept.back().pages || held + size > room)
                    held -= (oldest = Remove(0)).size;
            *std::ranges::find(kept, nullptr, &Spare::pages) = {pages, size, GetTickCount()};
        }
        for (const Spare& spare : evicted)
            ReleasePages(spare.pages);
        return true;
    }

    std::optional<uint32_t> HeldFor() {
        const std::scoped_lock hold(lock);
        const Spare& oldest = kept.front();
        return oldest.pages ? std::optional<uint32_t>(GetTickCount() - oldest.keptAt) : std::nullopt;
    }

    // Whether any pages were kept.
    bool ReleaseAll() {
        std::array<Spare, std::tuple_size_v<decltype(kept)>> released;
        {
            const std::scoped_lock hold(lock);
            released = std::exchange(kept, {});
        }
        for (const Spare& spare : released)
            ReleasePages(spare.pages);
        return released.front().pages != nullptr;
    }

private:
    // Only under the lock.
    Spare Remove(size_t place) {
        const Spare removed = kept[place];
        std::move(kept.begin() + place + 1, kept.end(), kept.begin() + place);
        kept.back() = {};
        return removed;
    }
};

Spares spares;

// What a module asks of the spares that serve it.
struct Pool {
    void* (*take)(size_t size);
    bool (*keep)(void* pages, size_t size);
    bool (*releaseAll)();
};

constexpr Pool ownPool{
    [](size_t size) { return spares.Take(size); },
    [](void* pages, size_t size) { return spares.Keep(pages, size); },
    [] { return spares.ReleaseAll(); },
};

void GiveSparesToHeap();

// The program's spares where it shares them, and otherwise the module's own.
const Pool& Serving() {
    static const Pool* const pool = [] {
        const auto shared =
            std::bit_cast<const void* (*)()>(GetProcAddress(GetModuleHandle(nullptr), "KorveltSparePages"));
        return shared ? static_cast<const Pool*>(shared()) : &ownPool;
    }();
    if (!std::get_new_handler())
        std::set_new_handler(GiveSparesToHeap);
    return *pool;
}

// A request of the module's heap that fails gets the spares back to the system and is made again. With none to give,
// the handler steps aside and the request fails as it would have without it; the module's next use of page buffers
// puts it back.
void GiveSparesToHeap() {
    if (!Serving().releaseAll())
        std::set_new_handler(nullptr);
}

size_t InWholePages(size_t bytes) {
    return (bytes + pageBytes - 1) & ~(pageBytes - 1);
}

// Pages that may hold anything.
void* TakePages(size_t bytes, bool& fresh) {
    fresh = false;
    if (void* const pages = Serving().take(InWholePages(bytes)))
        return pages;
    fresh = true;
    const auto ask = [=] { return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE); };
    void* pages = ask();
    return pages || !Serving().releaseAll() ? pages : ask();
}

}  // namespace

PageBuffer::~PageBuffer() {
    if (!Serving().keep(pages, InWholePages(length)))
        ReleasePages(pages);
}

PageBuffer PageBuffer::Allocate(int64_t size) {
    if (size < 1 || size > maxBufferBytes)
        return {};
    bool fresh;
    PageBuffer buffer = Adopt(TakePages(static_cast<size_t>(size), fresh), static_cast<size_t>(size));
    if (buffer && !fresh)
        std::memset(buffer.data(), 0, buffer.size());
    return buffer;
}

PageBuffer PageBuffer::ForOverwrite(int64_t size) {
    if (size < 1 || size > maxBufferBytes)
        return {};
    bool fresh;
    return Adopt(TakePages(static_cast<size_t>(size), fresh), static_cast<size_t>(size));
}

PageBuffer PageBuffer::CopyOf(std::span<const uint8_t> bytes) {
    PageBuffer copy = ForOverwrite(bytes.size());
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

SparePages::SparePages() {
    ++spares.keepers;
}

SparePages::~SparePages() {
    if (--spares.keepers == 0)
        Release();
}

std::optional<uint32_t> SparePages::HeldFor() {
    return spares.HeldFor();
}

void SparePages::Release() {
    spares.ReleaseAll();
}

const void* SparePages::Shared() {
    return &ownPool;
}
