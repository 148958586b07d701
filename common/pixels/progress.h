// How a long operation reports its progress, to the status bar or to nobody.
#pragma once

// The three callbacks that cross library boundaries, in the plain C convention.
using ProgressBegin = void (*)(int steps);
using ProgressStep = void (*)();
using ProgressEnd = void (*)();

// Any of them may be null.
struct Progress {
    ProgressBegin begin = nullptr;
    ProgressStep step = nullptr;
    ProgressEnd end = nullptr;
};

// One run of a progress bar, which ends on every way out of its scope.
class ProgressRun {
public:
    ProgressRun(Progress progress, int steps) : progress(progress) {
        if (progress.begin)
            progress.begin(steps);
    }
    ProgressRun(const ProgressRun&) = delete;
    ~ProgressRun() {
        if (progress.end)
            progress.end();
    }

    void Step() const {
        if (progress.step)
            progress.step();
    }
    // For work that was done in one go.
    void Steps(int count) const {
        for (int i = 0; i < count; ++i)
            Step();
    }

private:
    Progress progress;
};
