// The frontend's colour words, 0xRRGGBBAA.
#pragma once

#include <cstdint>

namespace Frontend {

inline constexpr uint32_t WHITE = 0xffffffff;
inline constexpr uint32_t BLACK = 0x000000ff;
inline constexpr uint32_t YELLOW = 0xfff79bff;
inline constexpr uint32_t RED = 0xff0000ff;

}  // namespace Frontend
