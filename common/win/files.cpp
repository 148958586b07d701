#include "common/win/files.h"

#include "common/win/paths.h"
#include "common/win/text.h"

namespace {

constexpr size_t writeBufferSize = 256 * 1024;

KernelHandle Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file = CreateFile(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return KernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Without this a power cut could leave the new name on a file whose contents never reached the disk.
bool FlushToDisk(const std::string& path) {
    const KernelHandle file = Open(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    return file && FlushFileBuffers(file.get());
}

std::string WithStoredLetterCase(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::vector<std::string> matches = FilesIn(folder, FileNameOf(path));
    return matches.size() == 1 ? JoinPath(folder, matches.front()) : path;
}

}  // namespace

KernelHandle OpenForReading(const std::string& path) {
    return Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
}

std::optional<PageBuffer> ReadWholeFile(const std::string& path) {
    const KernelHandle file = OpenForReading(path);
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.get(), &size))
        return std::nullopt;
    if (size.QuadPart == 0)
        return PageBuffer{};

    PageBuffer contents = PageBuffer::Allocate(size.QuadPart);
    DWORD read = 0;
    if (!contents || !ReadFile(file.get(), contents.data(), size.LowPart, &read, nullptr) || read != size.LowPart)
        return std::nullopt;
    return contents;
}

FileWriter::FileWriter(const std::string& path) : file(Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS)) {}

void FileWriter::Write(std::span<const uint8_t> bytes) {
    if (pending.size() + bytes.size() > writeBufferSize)
        Flush();
    if (bytes.size() > writeBufferSize)
        WriteThrough(bytes);
    else
        pending.insert(pending.end(), bytes.begin(), bytes.end());
}

void FileWriter::Seek(int64_t offset) {
    Flush();
    if (file && !SetFilePointerEx(file.get(), LARGE_INTEGER{.QuadPart = offset}, nullptr, FILE_BEGIN))
        file.reset();
}

bool FileWriter::Close() {
    Flush();
    return file && CloseHandle(file.release());
}

void FileWriter::WriteThrough(std::span<const uint8_t> bytes) {
    if (!file || bytes.empty())
        return;
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written != bytes.size())
        file.reset();
}

bool FileWriter::Flush() {
    WriteThrough(pending);
    pending.clear();
    return file != nullptr;
}

std::optional<std::string> CreateTemporaryFile(const std::string& folder) {
    for (int number = 0; number < 1000; ++number) {
        const std::string path = JoinPath(folder, Format("~kv%03d.tmp", number));
        if (Open(path, GENERIC_WRITE, 0, CREATE_NEW))
            return path;
        if (!FileExists(path))
            break;
    }
    return std::nullopt;
}

bool ReplaceWholeFile(const std::string& path, const std::function<bool(const std::string&)>& write) {
    const DWORD attributes = GetFileAttributes(path.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;

    const std::optional<std::string> temporary = CreateTemporaryFile(FolderOf(path));
    if (!temporary)
        return false;

    const std::string target = exists ? WithStoredLetterCase(path) : path;
    if (write(*temporary) && FlushToDisk(*temporary) &&
        MoveFileEx(temporary->c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFile(temporary->c_str());
    return false;
}

bool ReplaceWholeFile(const std::string& path, std::span<const uint8_t> contents) {
    return ReplaceWholeFile(path, [contents](const std::string& temporary) {
        FileWriter file(temporary);
        file.Write(contents);
        return file.Close();
    });
}
