// Feeds the readers damaged files. They are compiled into this program with checked indexing, so that a stray index
// ends it even where it would have done no visible harm.
#include "tests/support/mutation.h"

#include <malloc.h>
#include <zlib.h>

#include "common/win/byte_reader.h"
#include "tests/codecs/variants.h"
#include "tests/mutation/memory_file.h"

namespace {

using Mutation = CodecTest;

// The largest picture that any file may claim takes less than half of this.
constexpr size_t memoryBudget = 400 << 20;

const auto systemAllocate = SystemFunction<decltype(VirtualAlloc)>("kernel32", "VirtualAlloc");
const auto systemRelease = SystemFunction<decltype(VirtualFree)>("kernel32", "VirtualFree");
int pageBuffers = 0;

void* WINAPI CountedAllocate(void* address, SIZE_T size, DWORD type, DWORD protection) {
    EXPECT_LT(size, memoryBudget);
    void* const pages = systemAllocate(address, size, type, protection);
    pageBuffers += pages != nullptr;
    return pages;
}

BOOL WINAPI CountedRelease(void* pages, SIZE_T size, DWORD type) {
    const BOOL released = systemRelease(pages, size, type);
    pageBuffers -= released && type == MEM_RELEASE;
    return released;
}

int HeapBlocks() {
    int count = 0;
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;)
        count += block._useflag == _USEDENTRY;
    return count;
}

// Without this, nearly all damage to a PNG file would end at the first checksum.
Bytes WithSoundChecksums(Bytes file) {
    constexpr size_t signatureBytes = 8, fieldBytes = 4;
    for (size_t chunk = signatureBytes; chunk + 3 * fieldBytes <= file.size();) {
        const size_t length = _byteswap_ulong(ByteReader(std::span(file).subspan(chunk)).Read<uint32_t>());
        if (length > file.size() - chunk - 3 * fieldBytes)
            break;
        const uint32_t checksum = _byteswap_ulong(crc32(0, &file[chunk + fieldBytes], fieldBytes + length));
        std::ranges::copy(BytesOf(checksum), &file[chunk + 2 * fieldBytes + length]);
        chunk += 3 * fieldBytes + length;
    }
    return file;
}

std::vector<Bytes> SamplesFor(const Reader& reader) {
    std::vector<Bytes> samples;
    for (const Variant& variant : variants)
        if (&variant.reader == &reader) {
            WriteVariant(variant, {19, 11});
            samples.push_back(ReadBytes("variant"));
        }
    return samples;
}

void ExpectSurvives(const Reader& reader, const std::vector<Bytes>& moreSamples = {}) {
    std::vector<Bytes> samples = SamplesFor(reader);
    samples.insert(samples.end(), moreSamples.begin(), moreSamples.end());
    MessageLog messages(nullptr);
    MemoryFile disk;
    const ImportSwap allocate(nullptr, systemAllocate, CountedAllocate),
        release(nullptr, systemRelease, CountedRelease);
    const auto read = [&](const Bytes& file) {
        disk.Hold(&reader == &png ? WithSoundChecksums(file) : file);
        const bool accepted = static_cast<bool>(ReadChecked(reader, "file"));
        EXPECT_EQ(pageBuffers, 0);
        messages.Take();
        TakeProgressLog();
        return accepted;
    };
    EXPECT_TRUE(std::ranges::all_of(samples, read));

    // The runtime keeps a few blocks from the first time that it does something.
    constexpr int runtimeBlocks = 8;
    const int blocks = HeapBlocks();
    ASSERT_GT(blocks, 0);
    FeedMutations(samples, read);
    EXPECT_LE(HeapBlocks(), blocks + runtimeBlocks);
    EXPECT_LT(PeakMemory(), memoryBudget);
    std::cout << HeapBlocks() - blocks << " heap blocks kept, " << (PeakMemory() >> 20) << " MB at most\n";
}

TEST_F(Mutation, Gif) {
    ExpectSurvives(gif);
}

TEST_F(Mutation, Png) {
    ExpectSurvives(png);
}

TEST_F(Mutation, Jpeg) {
    ExpectSurvives(jpeg);
}

TEST_F(Mutation, Tiff) {
    ExpectSurvives(tiff);
}

TEST_F(Mutation, Tga) {
    ExpectSurvives(tga);
}

TEST_F(Mutation, Ppm) {
    ExpectSurvives(ppm);
}

TEST_F(Mutation, Pcx) {
    // ImageMagick writes planes of eight bits only, but their lines are long enough for any fewer.
    constexpr size_t bitsField = 3;
    const std::vector<Bytes> samples = SamplesFor(pcx);
    const Bytes &fourPlanes = samples.at(1), &onePlane = samples.at(2);
    ExpectSurvives(pcx, {Patched(fourPlanes, bitsField, {1}), Patched(onePlane, bitsField, {1}),
                         Patched(onePlane, bitsField, {2}), Patched(onePlane, bitsField, {4})});
}

}  // namespace
