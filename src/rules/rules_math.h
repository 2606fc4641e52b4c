#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace dawnforge::rules_math {

// The formulas are written for 32-bit ints that wrap and floats that truncate. A record
// brought in from outside can hold any number, so the arithmetic here wraps like the
// 32-bit machine ints the balance was tuned on instead of being undefined.

inline int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
// Division truncating toward zero; nothing divided by zero is 0, and the one quotient that
// does not fit (INT_MIN / -1) wraps.
inline int32_t Div(int32_t a, int32_t b) {
    if (b == 0) return 0;
    if (b == -1) return Sub(0, a);
    return a / b;
}

// Float to int by dropping the fraction. A value with no int (not a number, or beyond the
// int range, as an attack interval of 0 gives) becomes 0 or the nearest end of the range,
// never a garbage number.
inline int32_t Trunc(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace dawnforge::rules_math
