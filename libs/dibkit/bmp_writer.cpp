// Writes a BMP file: a file header, and then the bitmap's header, colours and rows just as they lie in memory.

#include "common/win/files.h"
#include "libs/dibkit/bitmap.h"

namespace {

constexpr WORD bmpSignature = 'B' | 'M' << 8;
constexpr int saveSteps = 4;

// Also brings biSizeImage up to date, unless the rows are compressed and it is all that tells their size.
bool WriteBitmap(FileWriter& file, LayerHeader& header, const uint8_t* bits, const ProgressRun& run) {
    if (header.biSize != sizeof(BITMAPINFOHEADER) || !IsSound(&header, header.biBitCount))
        return false;
    if (header.biCompression != BI_RLE8 && header.biCompression != BI_RLE4)
        header.biSizeImage = static_cast<DWORD>(*header.Bytes());
    if (header.biSizeImage > maxBufferBytes)
        return false;

    const auto description = BytesOf(header).first(header.biSize + PaletteSize(&header));
    const auto pixelOffset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + description.size());
    const BITMAPFILEHEADER fileHeader{
        .bfType = bmpSignature, .bfSize = pixelOffset + header.biSizeImage, .bfOffBits = pixelOffset};
    run.Step();

    file.Write(BytesOf(fileHeader));
    file.Write(description);
    run.Step();
    file.Write({bits, header.biSizeImage});
    run.Step();
    return file.Close();
}

}  // namespace

BOOL WINAPI SaveDIB(const char* path, HGLOBAL block, const uint8_t* bits, ProgressBegin begin, ProgressStep step,
                    ProgressEnd end) {
    const ProgressRun run({begin, step, end}, saveSteps);
    const LockedHeader header(block);
    if (!header || !bits)
        return FALSE;
    FileWriter file(path);
    if (!file)
        return FALSE;

    if (header->biBitCount == 24)
        header->biClrUsed = 0;
    run.Step();
    return WriteBitmap(file, *header, bits, run);
}
