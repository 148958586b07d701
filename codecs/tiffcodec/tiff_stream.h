// Lets libtiff read bytes in memory, or write through a FileWriter.
#pragma once

#include <tiffio.h>

#include <optional>
#include <string>

#include "common/win/files.h"

// One of `source` and `target` is set. A stream must outlive the Tiff that is opened on it.
struct TiffStream {
    std::span<const uint8_t> source;
    FileWriter* target = nullptr;
    uint64_t position = 0, size = source.size();
};

using Tiff = Owned<TIFF*, TIFFClose>;

// Null when libtiff refuses the stream.
Tiff OpenTiff(TiffStream& stream, const char* name);

// While one lives, what libtiff finds wrong is gathered, and as it ends the user is told in one box: the first error,
// or the first warning when there was none, and how many more there were. A damaged file can give hundreds. One made
// while another lives gathers for itself, and the other gathers again after it.
class TiffMessages : Pinned {
public:
    TiffMessages();
    ~TiffMessages();

    struct Message {
        std::string caption, text;
        bool error;
    };
    void Note(Message message);

private:
    TiffMessages* const outer;
    std::optional<Message> firstError, firstWarning;
    int count = 0;
};
