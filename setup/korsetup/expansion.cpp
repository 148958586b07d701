/*
 * Unpacks one payload file in three stages: the compressed resource goes to a temporary file, the
 * LZ functions read that back expanded into memory, and the result replaces the target. A failure
 * in the first two stages returns before the target is touched.
 */
#include "setup/korsetup/expansion.h"

#include <windows.h>

#include <lzexpand.h>

#include "common/win/files.h"
#include "common/win/module.h"
#include "common/win/text.h"

namespace {

bool WriteResource(const std::string& name, const std::string& path) {
    const HRSRC resource = FindResource(ThisModule(), name.c_str(), RT_RCDATA);
    const void* const bytes = resource ? LockResource(LoadResource(ThisModule(), resource)) : nullptr;
    if (!bytes)
        return false;
    FileWriter file(path);
    file.Write({static_cast<const uint8_t*>(bytes), SizeofResource(ThisModule(), resource)});
    return file.Close();
}

// Empty on failure.
PageBuffer ReadExpanded(std::string path) {
    OFSTRUCT details;
    const INT file = LZOpenFile(path.data(), &details, OF_READ);
    if (file < 0)
        return {};
    const ScopeExit close([file] { LZClose(file); });

    // Positions count in expanded bytes, so the end gives the size to allocate. The file must then
    // be wound back before it is read.
    const LONG size = LZSeek(file, 0, FILE_END);
    PageBuffer contents = PageBuffer::Allocate(size);
    if (!contents || LZSeek(file, 0, FILE_BEGIN) != 0 ||
        LZRead(file, reinterpret_cast<char*>(contents.data()), size) != size)
        return {};
    return contents;
}

}  // namespace

bool ExpandPayloadRow(int row, const std::string& temporary, const std::string& target) {
    if (!WriteResource(Format("FILE%d", row), temporary))
        return false;
    const PageBuffer contents = ReadExpanded(temporary);
    return contents && ReplaceWholeFile(target, contents.Bytes());
}
