// The two ways in which one length is spread over another. Their rounding decides which pixels a scaled picture is
// made of, so both are exact to the bit: neither may be replaced by a plain multiplication.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/pixels/pixel_view.h"
#include "common/pixels/progress.h"

// Spreads a ratio over steps as whole numbers, by a single-precision running sum.
class FloatAccumulator {
public:
    // A sum that is exactly whole gives up its last unit at once, or not before the next step.
    enum Carry { prompt, late };

    FloatAccumulator(int numerator, int denominator, Carry carry = prompt)
        : ratio(static_cast<float>(static_cast<double>(numerator) / denominator)), carry(carry) {}

    // The share of the next step.
    int Next() {
        sum += ratio;
        int share = static_cast<int>(sum);
        share -= carry == late && sum == static_cast<float>(share);
        sum -= static_cast<float>(share);
        return share;
    }

private:
    float ratio, sum = 0;
    Carry carry;
};

// For each of `targetLength` positions the source position it takes, by a FloatAccumulator.
// The first is always 0 and none passes sourceLength - 1.
std::vector<int> NearestSteps(int sourceLength, int targetLength,
                              FloatAccumulator::Carry carry = FloatAccumulator::prompt);

// Spreads a ratio over steps as whole numbers, with the fraction cut off after four or five decimal digits.
class DecimalAccumulator {
public:
    enum Digits { fourDigits = 10'000, fiveDigits = 100'000 };

    DecimalAccumulator() = default;
    DecimalAccumulator(int numerator, int denominator, Digits digits = fourDigits)
        : scale(digits),
          whole(numerator / denominator),
          fraction(static_cast<int>(int64_t{numerator % denominator} * digits / denominator)) {}

    // The ratio's integer part.
    int Whole() const { return whole; }

    // Adds the ratio's fraction to the running sum and returns the carry, 0 or 1.
    int Carry() {
        sum += fraction;
        const int carry = sum >= scale;
        sum -= carry * scale;
        return carry;
    }

    // The share of the next step.
    int Next() { return whole + Carry(); }

private:
    int scale = fourDigits, whole = 0, fraction = 0, sum = 0;
};

// The same table as NearestSteps, by a five-digit DecimalAccumulator of targetLength / sourceLength.
std::vector<int> DecimalSteps(int sourceLength, int targetLength);

// Fills `target` with the source pixels that the two step tables name: one entry for each of its columns and rows.
// `step`, if given, is called once a row.
void SamplePixels(ConstPixelView source, PixelView target, std::span<const int> columns, std::span<const int> rows,
                  ProgressStep step = nullptr);

// Scales `source` to the size of `target` by NearestSteps.
void StretchPixels(ConstPixelView source, PixelView target, ProgressStep step = nullptr);
