#pragma once

#include <cstdint>
#include <string>

#include "matchchk/types.h"

namespace matchsolve {

// The answer file for an optimum and its two writings: the length, and
// unless it is 0 one line of words joined by "+" per collection; every line
// ends with CR LF.
std::string FormatAnswer(const matchchk::Collection& collection1,
                         const matchchk::Collection& collection2, std::int32_t length,
                         const matchchk::Representation& representation1,
                         const matchchk::Representation& representation2);

}  // namespace matchsolve
