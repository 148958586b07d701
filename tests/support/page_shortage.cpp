#include "tests/support/page_shortage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <span>

namespace {

using Allocator = decltype(&VirtualAlloc);

const auto systemAllocator = std::bit_cast<Allocator>(GetProcAddress(GetModuleHandle("kernel32"), "VirtualAlloc"));
int remaining;

void* WINAPI RationedAllocator(void* address, SIZE_T size, DWORD type, DWORD protection) {
    return remaining-- > 0 ? systemAllocator(address, size, type, protection) : nullptr;
}

void ReplaceImport(const char* module, Allocator from, Allocator to) {
    auto* base = reinterpret_cast<uint8_t*>(GetModuleHandle(module));
    ASSERT_NE(base, nullptr);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span imports(reinterpret_cast<Allocator*>(base + table.VirtualAddress), table.Size / sizeof from);
    ASSERT_GT(std::ranges::count(imports, from), 0);

    DWORD protection;
    VirtualProtect(imports.data(), table.Size, PAGE_READWRITE, &protection);
    std::ranges::replace(imports, from, to);
    VirtualProtect(imports.data(), table.Size, protection, &protection);
}

}  // namespace

PageShortage::PageShortage(const char* module, int granted) : module(module) {
    remaining = granted;
    ReplaceImport(module, systemAllocator, RationedAllocator);
}

PageShortage::~PageShortage() {
    ReplaceImport(module, RationedAllocator, systemAllocator);
}
