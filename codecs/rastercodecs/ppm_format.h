// The kinds of portable pixmap, by the digit that follows the "P" at the start of the file.
#pragma once

enum class PpmType : char { TextGray = '2', TextColor = '3', BinaryGray = '5', BinaryColor = '6' };

constexpr bool IsText(PpmType type) {
    return type == PpmType::TextGray || type == PpmType::TextColor;
}
constexpr bool IsBinary(PpmType type) {
    return type == PpmType::BinaryGray || type == PpmType::BinaryColor;
}
constexpr int ChannelCount(PpmType type) {
    return type == PpmType::TextGray || type == PpmType::BinaryGray ? 1 : 3;
}
