#pragma once
// How an amount is rolled between Min and Max: one, uniform, or a truncated normal whose central share
// (60 % to 99.9 %) falls inside the range.

namespace quarnis {

enum class RandomAmountMode {
    One = 0,
    Linear = 1,
    Normal_60 = 2,
    Normal_80 = 3,
    Normal_90 = 4,
    Normal_95 = 5,
    Normal_98 = 6,
    Normal_99 = 7,
    Normal_998 = 8,
    Normal_999 = 9,
};

} // namespace quarnis
