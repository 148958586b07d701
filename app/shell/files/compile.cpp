/*
 * Streams the records of the slots in use into a temporary file, with no count or separator, and
 * reports to ReplaceWholeFile whether Close succeeded.
 */
#include "app/shell/files/compile.h"

#include "common/win/files.h"

bool WriteCompiledFile(const std::string& path, std::span<Slot> images) {
    return ReplaceWholeFile(path, [images](const std::string& temporary) {
        FileWriter file(temporary);
        for (Slot& image : images) {
            if (!image.InUse())
                continue;
            file.Write(BytesOf(int32_t{image.slotSize().width}));
            file.Write(BytesOf(int32_t{image.slotSize().height}));
            file.Write(image.MainLayer().picture.dib.bits.Bytes());
        }
        return file.Close();
    });
}
