#include "tests/support/page_shortage.h"

namespace {

const auto systemAllocator = SystemFunction<decltype(VirtualAlloc)>("kernel32", "VirtualAlloc");
int remaining;

void* WINAPI RationedAllocator(void* address, SIZE_T size, DWORD type, DWORD protection) {
    return remaining-- > 0 ? systemAllocator(address, size, type, protection) : nullptr;
}

}  // namespace

PageShortage::PageShortage(const char* module, int granted) : allocator(module, systemAllocator, RationedAllocator) {
    remaining = granted;
}
