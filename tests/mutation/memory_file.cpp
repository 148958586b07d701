/*
 * Puts four functions in place of the kernel32 calls that open, measure, read and close a file, so
 * that reads come from `contents`. One file can be open at a time: Open starts a reader at the
 * first byte, Read moves it on, and Close drops it.
 */
#include "tests/mutation/memory_file.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/win/byte_reader.h"

namespace {

Bytes contents;
std::optional<ByteReader> openFile;

HANDLE WINAPI Open(const char*, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD, DWORD, HANDLE) {
    EXPECT_FALSE(openFile);
    // The address of the reader serves as a handle that is neither null nor INVALID_HANDLE_VALUE;
    // the other functions ignore it.
    return &openFile.emplace(contents);
}

BOOL WINAPI Measure(HANDLE, LARGE_INTEGER* size) {
    size->QuadPart = contents.size();
    return TRUE;
}

BOOL WINAPI Read(HANDLE, void* buffer, DWORD count, DWORD* read, OVERLAPPED*) {
    const auto bytes = openFile->Take(count);
    std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
    *read = static_cast<DWORD>(bytes.size());
    return TRUE;
}

BOOL WINAPI Close(HANDLE) {
    openFile.reset();
    return TRUE;
}

template <typename Function>
ImportSwap Swap(const char* name, Function* standIn) {
    return {nullptr, SystemFunction<Function>("kernel32", name), standIn};
}

}  // namespace

MemoryFile::MemoryFile()
    : open(Swap("CreateFileA", Open)),
      measure(Swap("GetFileSizeEx", Measure)),
      read(Swap("ReadFile", Read)),
      close(Swap("CloseHandle", Close)) {}

MemoryFile::~MemoryFile() {
    EXPECT_FALSE(openFile);
}

void MemoryFile::Hold(Bytes bytes) {
    contents = std::move(bytes);
}
