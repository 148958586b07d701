/*
 * Keeps the unread bytes as a span of the window and refills the window behind them.
 */
#include "codecs/file_reader.h"

#include "common/pixels/image_size.h"

FileReader::FileReader(const char* path) : file(OpenForReading(path)) {}

size_t FileReader::FileBytes() const {
    LARGE_INTEGER size{};
    GetFileSizeEx(file.get(), &size);
    // If the size cannot be read, it stays zero.
    return static_cast<size_t>(std::min<int64_t>(size.QuadPart, maxBufferBytes));
}

void FileReader::Refill() {
    // The unread bytes move to the front first, which makes room behind them. The ranges may
    // overlap, but copying forwards to a lower address is sound.
    std::ranges::copy(rest, window.data());
    const std::span<uint8_t> room = window.Bytes().subspan(rest.size());
    DWORD read = 0;
    ReadFile(file.get(), room.data(), static_cast<DWORD>(room.size()), &read, nullptr);
    rest = window.Bytes().first(rest.size() + read);
}
