#pragma once

#include "tools/pack/Templates.h"

namespace pack {

/// Turns a template, with its expressions, gradient shorthands and extra elements, into plain SVG.
std::string expandSvg(const Templates& templates, const Picture& picture);

}  // namespace pack
