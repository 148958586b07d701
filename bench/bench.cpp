#include "bench/bench.h"

#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/pixels/page_buffer.h"
#include "common/win/files.h"

namespace {

struct Row {
    const char* name;
    double (*milliseconds)();
};

std::vector<Row>& AllRows() {
    static std::vector<Row> rows;
    return rows;
}

}  // namespace

const Dib& BenchPicture() {
    // scripts/bench leaves the rows in the current directory.
    static const Dib picture{*LayerHeader::For(4000, 3000, 24), ReadWholeFile("picture.bgr").value_or(PageBuffer{})};
    Require(picture.bits.size() == picture.header.biSizeImage);
    return picture;
}

double BestOfFive(const std::function<void()>& work, const std::function<void()>& prepare) {
    using Clock = std::chrono::steady_clock;
    auto best = Clock::duration::max();
    for (int run = 0; run < 5; ++run) {
        if (prepare)
            prepare();
        const auto start = Clock::now();
        work();
        best = std::min(best, Clock::now() - start);
    }
    return std::chrono::duration<double, std::milli>(best).count();
}

void Require(bool succeeded) {
    if (succeeded)
        return;
    std::puts("a routine failed");
    std::exit(EXIT_FAILURE);
}

BenchRow::BenchRow(const char* name, double (*milliseconds)()) {
    AllRows().push_back({name, milliseconds});
}

// As in the editor, the libraries share the program's spare pages.
extern "C" __declspec(dllexport) const void* KorveltSparePages() {
    return SparePages::Shared();
}

// Prints each row whose name contains the argument, as bench/peers.py reads them.
int main(int argc, char** argv) {
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    for (const Row& row : AllRows()) {
        if (std::string_view(row.name).find(wanted) == wanted.npos)
            continue;
        // As in the editor, whose commands reuse the large buffers that the ones before them released.
        const SparePages spares;
        std::printf("%-48s %8.1f\n", row.name, row.milliseconds());
        std::fflush(stdout);
    }
}
