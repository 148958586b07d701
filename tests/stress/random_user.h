// A user who works windows and dialogs at random. Each action is printed before it is taken.
#pragma once

#include <cstdio>
#include <random>

#include "tests/support/desktop.h"

class RandomUser {
public:
    explicit RandomUser(unsigned seed) : random(seed) {}

    int Below(int limit) { return static_cast<int>(random() % std::max(limit, 1)); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    auto OneOf(const auto& choices) { return choices[Below(static_cast<int>(std::size(choices)))]; }
    Point PointIn(Rect area) { return {area.x + Below(area.width), area.y + Below(area.height)}; }

    void WorkDialog(const Dialog& dialog);
    // Uses one of the window's controls, or clicks on the window itself.
    void WorkWindow(HWND window);

    // What a file dialog is given.
    std::vector<std::string> fileNames;

private:
    void WorkFileDialog(const Dialog& dialog);
    void WorkControl(HWND control);

    std::mt19937 random;
};

void Narrate(const std::string& action);
