#pragma once

#include "Render/NineSlice.h"

#include <optional>
#include <string>

namespace engine {

/// How a picture covers a box of another size.
struct Fit {
    std::optional<Insets> slice;  ///< nine-slice, when set
    bool stretch = false;         ///< without a slice: fill the box instead of keeping the proportions
};

/// A widget's picture, and the name it was loaded by.
class Face {
public:
    /// A sheet frame or a file; an empty name clears it. One that is missing is logged and shows nothing.
    void load(std::string_view name);

    const std::string& name() const { return m_name; }
    Size size() const { return m_picture.size(); }
    explicit operator bool() const { return static_cast<bool>(m_picture); }

    void draw(Renderer& renderer, DrawState state, const Rect& box, const Fit& fit = {}, bool mirrored = false) const;
    /// What draw() shows without a slice, but only inside `within`: the picture is cut rather than clipped, so the
    /// quad can join the others in one draw call.
    void drawWithin(Renderer& renderer, const DrawState& state, const Rect& box, const Rect& within,
                    const Fit& fit = {}) const;

private:
    std::string m_name;
    Picture m_picture;
};

}  // namespace engine
