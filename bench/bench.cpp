#include "bench/bench.h"

#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "common/win/files.h"

namespace {

struct Row {
    const char* name;
    double budget;
    double (*milliseconds)();
};

std::vector<Row>& AllRows() {
    static std::vector<Row> rows;
    return rows;
}

double CopyMilliseconds() {
    return BestOfFive([] { Require(static_cast<bool>(BenchPicture().Clone())); });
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

BenchRow::BenchRow(const char* name, double budget, double (*milliseconds)()) {
    AllRows().push_back({name, budget, milliseconds});
}

int main(int argc, char** argv) {
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    const double copy = CopyMilliseconds();
    std::printf("%-44s %8s %7s %7s\n", "operation", "ms", "copies", "budget");
    std::printf("%-44s %8.1f %7.2f\n", "one copy", copy, 1.0);
    for (const Row& row : AllRows()) {
        if (std::string_view(row.name).find(wanted) == wanted.npos)
            continue;
        const double milliseconds = row.milliseconds();
        const double copies = milliseconds / copy;
        std::printf("%-44s %8.1f %7.2f %7.1f  %s\n", row.name, milliseconds, copies, row.budget,
                    copies <= row.budget ? "ok" : "OVER");
        std::fflush(stdout);
    }
}
