/*
 * Cuts a button's picture out of the strip and makes the turned and greyed variants, all as arrays
 * of colour indexes that leave the strip untouched.
 */
#include "app/shell/bars/button_art.h"

ButtonImage CutButton(ConstPixelView strip, int button) {
    ButtonImage image;
    for (int y = 0; y < buttonSize; ++y)
        std::copy_n(strip.At(button * buttonSize, y), buttonSize, image[y].begin());
    return image;
}

// The top left pixel, [0][0], lands at the top right, [0][23].
ButtonImage TurnedClockwise(const ButtonImage& image) {
    ButtonImage turned;
    for (int y = 0; y < buttonSize; ++y)
        for (int x = 0; x < buttonSize; ++x)
            turned[y][x] = image[buttonSize - 1 - x][y];
    return turned;
}

ButtonImage Greyed(ButtonImage image) {
    for (auto& row : image)
        for (uint8_t& index : row)
            index = index == faceIndex || index > shadowIndex ? faceIndex : shadowIndex;
    return image;
}
