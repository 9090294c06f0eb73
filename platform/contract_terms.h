// The terms in which the per-target contracts (platform/target_contract.h,
// gfx13/access/frame_access_contract.h) are written. Plain compiler built-ins:
// the freestanding DOS builds have no library header to lend them.
#pragma once

namespace platform {

// A requirement's result is exactly this type.
template <class Result, class Expected>
concept same_type = __is_same(Result, Expected);

// A requirement's argument of type T, named through the contract's parameter
// so that the requirement is checked where a target is checked against the
// contract, not where the contract is written.
template <class T, class Checked>
struct argument_of {
    using type = T;
};
template <class T, class Checked>
using argument = typename argument_of<T, Checked>::type;

}  // namespace platform
