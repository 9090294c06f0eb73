// The smaller and the larger of two values, for cutting runs at the frame's
// edge. Not std::min and std::max: <algorithm> brings long double with it,
// which the integer-only target's compiler options refuse.
#pragma once

namespace gfx13 {

// The smaller of a and b (b when they are equal).
template <class T>
constexpr T smaller(T a, T b) {
    return a < b ? a : b;
}

// The larger of a and b (b when they are equal).
template <class T>
constexpr T larger(T a, T b) {
    return a > b ? a : b;
}

}  // namespace gfx13
