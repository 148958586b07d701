// Reading and writing files, with every failure reported.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/pixels/page_buffer.h"
#include "common/win/guards.h"

// The bytes of a record whose layout in memory is its layout in a file.
template <typename Record>
std::span<const uint8_t> BytesOf(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record> && !std::is_pointer_v<Record>);
    return {reinterpret_cast<const uint8_t*>(&record), sizeof record};
}

inline std::span<const uint8_t> TextBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view BytesAsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Null when the file cannot be opened.
KernelHandle OpenForReading(const std::string& path);

// Nothing when the file cannot be opened or read, or does not fit in memory. An empty file gives an empty buffer.
std::optional<PageBuffer> ReadWholeFile(const std::string& path);

// Creates or truncates a file and writes it through a buffer. The first failure sticks, and Close reports it.
class FileWriter {
public:
    explicit FileWriter(const std::string& path);

    // False once anything has failed, the creation included.
    explicit operator bool() const { return file != nullptr; }

    // Buffered: a failure shows at the next Flush, Seek or Close.
    void Write(std::span<const uint8_t> bytes);
    // Writes out what is buffered. False once anything has failed.
    bool Flush();
    // Goes on writing at an offset from the start of the file.
    void Seek(int64_t offset);
    // Whether the whole file was written.
    [[nodiscard]] bool Close();

private:
    void WriteThrough(std::span<const uint8_t> bytes);

    KernelHandle file;
    std::vector<uint8_t> pending;
};

// Claims an unused name in the folder by creating an empty file of that name.
std::optional<std::string> CreateTemporaryFile(const std::string& folder);

// Saves a file without ever harming the one it replaces: `write` is given a new name beside the target, and only if
// it succeeds does that file take the target's place, and the letter case of its name. A read-only target is not
// replaced. After a failure the old file is intact and nothing is left over.
[[nodiscard]] bool ReplaceWholeFile(const std::string& path, const std::function<bool(const std::string&)>& write);
[[nodiscard]] bool ReplaceWholeFile(const std::string& path, std::span<const uint8_t> contents);
