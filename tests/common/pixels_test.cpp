/*
 * Checks the building blocks of pixel work: buffer sizes, runs of equal pixels, spare pages,
 * scaling steps, placing and color matching. Fast routines are compared with plain loops or with
 * the platform's own answer. The SparePages tests follow released buffers by their addresses, and
 * two of them bring about a refused allocation. They rely on a SparePages object living in the
 * scope, because pages are kept only while one exists.
 */
#include <memory>
#include <new>
#include <random>

#include "common/pixels/cpu.h"
#include "common/pixels/mask_runs.h"
#include "common/pixels/nearest_color.h"
#include "common/pixels/stepping.h"
#include "common/win/palettes.h"
#include "tests/support/page_shortage.h"
#include "tests/support/pictures.h"

namespace {

// Only the address is looked up and nothing is read through it, so pointers to released pages are
// allowed.
bool IsReleased(const void* pages) {
    MEMORY_BASIC_INFORMATION region;
    return VirtualQuery(pages, &region, sizeof region) && region.State == MEM_FREE;
}

// The pages of a buffer of `size` bytes, each of them `fill`, which the buffer has released.
const uint8_t* Released(int64_t size, uint8_t fill = 0xA5) {
    // The buffer is destroyed on return, so the result points to pages that may be gone. It serves
    // for comparing addresses and for IsReleased, not for reading.
    PageBuffer buffer = PageBuffer::Allocate(size);
    std::ranges::fill(buffer.Bytes(), fill);
    return buffer.data();
}

constexpr int64_t large = 3 << 20;

}  // namespace

TEST(ImageSize, PadsRowsAndRefusesWhatNoBufferHolds) {
    // Rows are padded to 4 bytes: 10 pixels of 1 bit need 2 bytes and take 4, times 3 rows is 12.
    // Three pixels of 24 bits need 9 bytes and take 12.
    EXPECT_EQ(ImageBytes(10, 3, 1), 12u);
    EXPECT_EQ(ImageBytes(3, 2, 24), 24u);
    EXPECT_TRUE(ImageBytes(32768, 65535, 8));
    // 32768 x 65535 stays just below 2^31 bytes, and one more row reaches it and is refused.
    for (auto [width, height] : {std::pair<int64_t, int64_t>{0, 1}, {1, -1}, {32768, 65536}, {UINT32_MAX, UINT32_MAX}})
        EXPECT_FALSE(ImageBytes(width, height, 8)) << width << " x " << height;
}

TEST(MaskRuns, FindRunsAcrossVectorBoundaries) {
    std::vector<uint8_t> row(50);
    // Positions 15 and 16 lie on either side of a 16-byte boundary, and 49 is the last byte of the
    // row, in an incomplete block. The 200 at 17 shows that any value but 0 counts as masked.
    row[0] = row[15] = row[16] = row[49] = 1;
    row[17] = 200;
    Rows runs;
    for (Span run : UnmaskedRuns(row))
        runs.push_back({run.begin, run.end});
    for (Span run : MaskedRuns(row))
        runs.push_back({run.begin, run.end});
    EXPECT_EQ(runs, (Rows{{1, 15}, {18, 49}, {0, 1}, {15, 18}, {49, 50}}));
}

// Rows of every length up to three blocks, with a run of one colour broken by colours that share all but one byte.
TEST(ColorRuns, EndWhereAPlainWalkEnds) {
    std::mt19937 random(11);
    const Bgr color{10, 20, 30};
    // The first three differ from the color in one channel each. The last has the same bytes in
    // rotated order, which a comparison out of step with the pixels could mistake for a match.
    const Bgr others[] = {{11, 20, 30}, {10, 21, 30}, {10, 20, 31}, {20, 30, 10}};
    for (int width = 1; width <= 150; ++width) {
        for (int round = 0; round < 20; ++round) {
            std::vector<Bgr> row(width, color);
            std::vector<uint8_t> bytes(width, 10);
            for (int breaks = random() % 3; breaks > 0; --breaks) {
                const int x = random() % width;
                row[x] = others[random() % 4];
                bytes[x] = 11;
            }
            const int x = random() % width;
            // The end is exclusive. If the pixel at x was itself replaced, the walk stops at once
            // and returns x.
            const auto plainEnd = [&](auto& pixels, auto value) {
                int end = x;
                while (end < width && pixels[end] == value)
                    ++end;
                return end;
            };
            const auto plainBegin = [&](auto& pixels, auto value) {
                int begin = x;
                while (begin > 0 && pixels[begin - 1] == value)
                    --begin;
                return begin;
            };
            ASSERT_EQ(ColorRunEnd(std::span<const Bgr>(row), x, color), plainEnd(row, color)) << width << " " << x;
            ASSERT_EQ(ColorRunBegin(std::span<const Bgr>(row), x, color), plainBegin(row, color)) << width << " " << x;
            ASSERT_EQ(ColorRunEnd(std::span<const uint8_t>(bytes), x, 10), plainEnd(bytes, 10)) << width << " " << x;
            ASSERT_EQ(ColorRunBegin(std::span<const uint8_t>(bytes), x, 10), plainBegin(bytes, 10)) << width;
        }
        // One pixel more than is filled, to show that FillRow does not write past its span.
        std::vector<Bgr> filled(width + 1, Bgr{1, 2, 3});
        FillRow(std::span(filled).first(width), color);
        ASSERT_EQ(std::ranges::count(filled, color), width);
        ASSERT_EQ(filled.back(), (Bgr{1, 2, 3}));
    }
}

TEST(SparePages, ServeTheNextRequestOfTheirSizeAndThenGoBack) {
    EXPECT_TRUE(IsReleased(Released(large)));
    const uint8_t* kept;
    {
        const SparePages spares;
        // A quarter of the size is too small to be worth keeping and goes straight back to the
        // system.
        EXPECT_TRUE(IsReleased(Released(large / 4)));
        kept = Released(large);
        EXPECT_FALSE(IsReleased(kept));

        // Requests of another number of pages get fresh ones.
        const PageBuffer other = PageBuffer::Allocate(large + 4096);
        EXPECT_NE(other.data(), kept);
        // 100 bytes less still takes the same 768 pages of 4096 bytes, so the kept ones are
        // reused. Allocate has to clear them, as they were full of 0xA5.
        const PageBuffer zeroed = PageBuffer::Allocate(large - 100);
        EXPECT_EQ(zeroed.data(), kept);
        EXPECT_EQ(std::ranges::count(zeroed.Bytes(), 0), large - 100);
    }
    EXPECT_TRUE(IsReleased(kept));

    // A few are kept, the latest.
    const SparePages spares;
    std::vector<const uint8_t*> released;
    for (int i = 0; i < 8; ++i)
        released.push_back(Released(large + i * 4096));
    // Each of the eight sizes is one page larger than the last, so none can reuse another's pages.
    // Six stay and the two oldest are given back.
    EXPECT_EQ(std::ranges::count_if(released, IsReleased), 2);
    EXPECT_TRUE(IsReleased(released[0]) && IsReleased(released[1]));
    SparePages::Release();
    EXPECT_TRUE(std::ranges::all_of(released, IsReleased));
}

TEST(SparePages, KeepNoPixelOfAnOldPictureWhereAFileCouldTellAndYieldToARefusal) {
    const SparePages spares;
    // Odd rows of one byte a pixel end in padding.
    const auto header = *LayerHeader::For(1001, 3000, 8);
    // A row of 1001 bytes is padded to 1004. The old pages are filled with 0xFF, so padding that
    // was not cleared would show up as something other than 0.
    const uint8_t* kept = Released(header.biSizeImage, 0xFF);
    // ForOverwrite does not promise cleared pixels, but the three bytes of padding after each row
    // could end up in a saved file and must be 0.
    const Dib dib = Dib::ForOverwrite(header, header.Extent());
    ASSERT_EQ(dib.bits.data(), kept);
    for (int y = 0; y < dib.Extent().height; ++y)
        ASSERT_EQ(std::ranges::count(std::span(dib.Pixels().At(1001, y), 3), 0), 3) << y;

    // What the system refuses is asked for again without the spares.
    Released(large);
    const PageShortage shortage({nullptr}, 0, 1);
    const PageBuffer granted = PageBuffer::ForOverwrite(large * 2);
    EXPECT_TRUE(granted && shortage.Felt());
    // The spares were given up to satisfy the request, so nothing is held any more.
    EXPECT_FALSE(SparePages::HeldFor());
}

TEST(SparePages, HoldAnEighthOfTheAddressSpaceAtMost) {
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const int64_t room = static_cast<int64_t>(status.ullTotalVirtual / 8);
    // With 64-bit addresses an eighth is far beyond this limit, so the test runs only where the
    // address space is small.
    if (room > int64_t{1} << 30)
        GTEST_SKIP() << "a buffer the size of the spares' room is more than this test should ask for";

    const SparePages spares;
    // A little over a third, rounded down to whole pages, so that two buffers fit the room and
    // three do not. With 2 GiB of address space the room is 256 MiB and each buffer about 86.3
    // MiB: two take 173 and three 259. The sizes below differ by a page each, so that no request
    // is served from the pages of another.
    const int64_t third = (room / 3 + (1 << 20)) & ~int64_t{4095};
    const uint8_t* first = Released(third);
    const uint8_t* second = Released(third + 4096);
    EXPECT_FALSE(IsReleased(first) || IsReleased(second));
    const uint8_t* last = Released(third + 8192);
    EXPECT_TRUE(IsReleased(first));
    EXPECT_FALSE(IsReleased(second) || IsReleased(last));
}

int heapRefusals = 0;

// Refuses the next large requests.
void* RefusingMalloc(size_t size) {
    if (size >= large && heapRefusals > 0) {
        --heapRefusals;
        return nullptr;
    }
    // Fetches malloc from the library itself, since a call by name could come back to this
    // function once the import is swapped.
    return SystemFunction<decltype(malloc)>("msvcrt", "malloc")(size);
}

TEST(SparePages, GoBackWhenTheHeapIsShort) {
    const SparePages spares;
    const ImportSwap heap(nullptr, SystemFunction<decltype(malloc)>("msvcrt", "malloc"), RefusingMalloc);
    Released(large);
    ASSERT_TRUE(SparePages::HeldFor());
    heapRefusals = 1;
    // Without the spares given back, this request would end the program. The heap may take their very pages.
    const std::vector<uint8_t> table(large);
    // The refusal was used up, so the table came from a second attempt, made after the spares were
    // released.
    EXPECT_EQ(heapRefusals, 0);
    EXPECT_FALSE(SparePages::HeldFor());

    // With none to give back, a request fails as it would have. The next page buffer makes them give way again.
    heapRefusals = 2;
    // Two refusals are set up so that a repeated attempt would fail as well. The nothrow form
    // turns the failure into a null pointer.
    const std::unique_ptr<uint8_t[]> refused(new (std::nothrow) uint8_t[large]);
    EXPECT_FALSE(refused);
    Released(large);
    // Set anew, because the failed request above need not have used both refusals.
    heapRefusals = 1;
    const std::vector<uint8_t> granted(large);
    EXPECT_FALSE(SparePages::HeldFor());
}

TEST(Stepping, TablesTakeTheKnownColumns) {
    using Steps = std::vector<int>;
    // Step i is i * 9 / 3, rounded down.
    EXPECT_EQ(NearestSteps(9, 3), (Steps{0, 3, 6}));
    EXPECT_EQ(NearestSteps(2, 6), (Steps{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(DecimalSteps(4, 2), (Steps{1, 3}));
    EXPECT_EQ(DecimalSteps(3, 4), (Steps{0, 1, 2, 2}));
    // The values match (i + 1) * 10 / 4 rounded up, less 1: 2.5 gives 2, 5 gives 4, 7.5 gives 7
    // and 10 gives 9.
    EXPECT_EQ(DecimalSteps(10, 4), (Steps{2, 4, 7, 9}));
    EXPECT_EQ(DecimalSteps(2, 5), (Steps{0, 0, 1, 1, 1}));
    EXPECT_EQ(DecimalSteps(300000, 1), (Steps{299999}));
}

TEST(Stepping, StretchStaysInsideItsTarget) {
    Dib canvas = DibOf(24, {{9, 9, 9, 9, 9}, {9, 9, 9, 9, 9}});
    // The target is only four of the five columns, so the fifth must keep its 9.
    StretchPixels(DibOf(24, {{0x010203, 0x040506}}).Pixels(), canvas.Pixels().Part({0, 0, 4, 2}));
    EXPECT_EQ(RowsOf(canvas.Pixels()), Rows(2, {0x010203, 0x010203, 0x040506, 0x040506, 9}));
}

TEST(Picture, IsPlacedOnACanvasFromTheTop) {
    const Picture source = Picture::From(DibOf(8, {{1, 2}, {3, 4}}));
    // The offset of -1 pushes the first source column, 1 and 3, off the canvas. Places without a
    // source get the gray 7 and the mask value 1.
    const Picture placed = PlaceOnCanvas(source, {3, 3}, {-1, 0}, Gray(7), 1);
    EXPECT_EQ(RowsOf(placed.Pixels()), (Rows{{2, 7, 7}, {4, 7, 7}, {7, 7, 7}}));
    EXPECT_EQ(RowsOf(placed.Mask()), (Rows{{0, 1, 1}, {0, 1, 1}, {1, 1, 1}}));
}

TEST(NearestColor, AgreesWithThePlatformOnEitherPath) {
    std::mt19937 random(5);
    // Coarse channels make many ties and repeated entries.
    for (auto [count, channels] : {std::pair{2, 0xFFFFFFu}, {16, 0xC0C0C0u}, {256, 0xFFFFFFu}, {256, 0x0E0E0Eu}}) {
        std::vector<RGBQUAD> colors(count);
        for (RGBQUAD& color : colors)
            color = ToQuad(static_cast<COLORREF>(random() & channels));
        // An odd number of samples leaves a remainder after the last full vector, which has to be
        // mapped too.
        std::vector<Bgr> samples(29'999);
        for (Bgr& sample : samples)
            sample = ToBgr(static_cast<COLORREF>(random() & (random() % 2 ? 0xFFFFFF : 0x1F1F1F)));
        const GdiObject<HPALETTE> palette = MakePalette(colors);

        for (bool avx2 : {false, true}) {
            avx2Allowed = avx2;
            // The second time round, every block that the colours need is known.
            NearestColor nearest(colors);
            for (int round = 0; round < 2; ++round) {
                std::vector<uint8_t> indexes(samples.size());
                nearest.MapRow(samples, indexes);
                for (size_t i = 0; i < samples.size(); ++i) {
                    // Equal indexes are required, not just equal colors, so among ties and
                    // repeated entries the same one must be chosen as by GDI.
                    ASSERT_EQ(indexes[i], GetNearestPaletteIndex(palette.get(), ToColorRef(samples[i])))
                        << "AVX2 " << avx2 << ", round " << round;
                    ASSERT_EQ(indexes[i], NearestIndex(colors, samples[i]));
                }
            }
        }
        avx2Allowed = true;
    }
}
