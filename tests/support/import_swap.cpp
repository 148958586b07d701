#include "tests/support/import_swap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

void ImportSwap::Replace(void* from, void* to) const {
    auto* base = reinterpret_cast<uint8_t*>(GetModuleHandle(module));
    ASSERT_NE(base, nullptr);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span imports(reinterpret_cast<void**>(base + table.VirtualAddress), table.Size / sizeof from);

    DWORD protection;
    VirtualProtect(imports.data(), table.Size, PAGE_READWRITE, &protection);
    std::ranges::replace(imports, from, to);
    VirtualProtect(imports.data(), table.Size, protection, &protection);
}
