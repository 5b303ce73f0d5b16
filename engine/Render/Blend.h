#pragma once

#include <cstdint>

namespace engine {

/// How drawn pixels meet those already there. The comments give the (source, destination) factors.
enum class Blend : uint8_t {
    Normal,    ///< (one, one minus source alpha)
    Additive,  ///< (one, one)
    Replace,   ///< (one, zero)
    Masked,    ///< (destination alpha, zero): shows only where something was drawn before
};

}  // namespace engine
