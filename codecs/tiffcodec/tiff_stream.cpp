#include "codecs/tiffcodec/tiff_stream.h"

#include <cstdio>
#include <utility>

#include "common/win/byte_reader.h"
#include "common/win/paths.h"
#include "common/win/text.h"
#include "common/win/window.h"

namespace {

TiffStream& StreamOf(thandle_t handle) {
    return *static_cast<TiffStream*>(handle);
}

tmsize_t OnRead(thandle_t handle, void* buffer, tmsize_t count) {
    TiffStream& stream = StreamOf(handle);
    ByteReader reader(stream.source);
    reader.Take(stream.position);
    const auto bytes = reader.Take(count);
    std::ranges::copy(bytes, static_cast<uint8_t*>(buffer));
    stream.position += bytes.size();
    return static_cast<tmsize_t>(bytes.size());
}

tmsize_t OnWrite(thandle_t handle, void* buffer, tmsize_t count) {
    TiffStream& stream = StreamOf(handle);
    if (!stream.target)
        return 0;
    stream.target->Write({static_cast<const uint8_t*>(buffer), static_cast<size_t>(count)});
    stream.position += count;
    stream.size = std::max(stream.size, stream.position);
    return *stream.target ? count : 0;
}

toff_t OnSeek(thandle_t handle, toff_t offset, int origin) {
    TiffStream& stream = StreamOf(handle);
    const uint64_t position = offset + (origin == SEEK_END ? stream.size : origin == SEEK_CUR ? stream.position : 0);
    // libtiff seeks before every strip, mostly to where it is; that must not empty the writer's buffer.
    if (stream.target && position != stream.position)
        stream.target->Seek(static_cast<int64_t>(position));
    return stream.position = position;
}

int OnClose(thandle_t) {
    return 0;
}

toff_t OnSize(thandle_t handle) {
    return StreamOf(handle).size;
}

// Spares libtiff a copy of each strip, and its check of an uncompressed tile's size is right only for a mapped file.
int OnMap(thandle_t handle, void** bytes, toff_t* size) {
    const std::span<const uint8_t> source = StreamOf(handle).source;
    *bytes = const_cast<uint8_t*>(source.data());
    *size = source.size();
    return !source.empty();
}

TiffMessages* gathering = nullptr;

void Show(const TiffMessages::Message& message) {
    ShowMessage(nullptr, message.text, message.caption.c_str(),
                MB_OK | (message.error ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
}

// libtiff names the file or the routine concerned, which titles the box.
template <bool error>
void Gather(const char* module, const char* format, va_list arguments) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, arguments);
    TiffMessages::Message message{Format("%s %s", module ? module : "LIBTIFF", error ? "Error" : "Warning"), text,
                                  error};
    if (gathering)
        gathering->Note(std::move(message));
    else
        Show(message);
}

}  // namespace

Tiff OpenTiff(TiffStream& stream, const char* name) {
    // Built for this system, libtiff would only print its messages, where nobody sees them.
    TIFFSetErrorHandler(Gather<true>);
    TIFFSetWarningHandler(Gather<false>);
    // The messages are titled with the file's own name, as its path would leave a box too narrow to show the title.
    return Tiff(TIFFClientOpen(FileNameOf(name).c_str(), stream.target ? "w" : "r", &stream, OnRead, OnWrite, OnSeek,
                               OnClose, OnSize, OnMap, nullptr));
}

TiffMessages::TiffMessages() : outer(std::exchange(gathering, this)) {}

TiffMessages::~TiffMessages() {
    gathering = outer;
    std::optional<Message>& shown = firstError ? firstError : firstWarning;
    if (!shown)
        return;
    if (const int more = count - 1; more > 0)
        shown->text += more == 1 ? "\n\nThere was 1 more message about this file."
                                 : Format("\n\nThere were %d more messages about this file.", more);
    Show(*shown);
}

void TiffMessages::Note(Message message) {
    ++count;
    std::optional<Message>& first = message.error ? firstError : firstWarning;
    if (!first)
        first = std::move(message);
}
