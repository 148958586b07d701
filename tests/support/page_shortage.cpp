#include "tests/support/page_shortage.h"

#include <atomic>

namespace {

const auto systemAllocator = SystemFunction<decltype(VirtualAlloc)>("kernel32", "VirtualAlloc");
std::atomic<int> remaining;  // counts on below 0
int refusals;

void* WINAPI RationedAllocator(void* address, SIZE_T size, DWORD type, DWORD protection) {
    const int left = --remaining;
    return left < 0 && -left <= refusals ? nullptr : systemAllocator(address, size, type, protection);
}

}  // namespace

PageShortage::PageShortage(const std::vector<const char*>& modules, int granted, int refused) {
    remaining = granted;
    refusals = refused;
    for (const char* module : modules)
        allocators.emplace_back(module, systemAllocator, RationedAllocator);
}

bool PageShortage::Felt() const {
    return remaining < 0;
}
