#include "Render/NineSlice.h"

#include "Render/Renderer.h"

namespace engine {

namespace {

/// The cuts along one axis, in the picture and in the area: four, or two where the axis is not stretched, since its
/// three slices then lie side by side in the area as they do in the picture and draw as one.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
    size_t slices = 3;
};

Cuts cut(float first, float last, float sourceLength, float targetLength) {
    const auto fit = [&](float length) {
        const float shrink = first + last > length ? length / (first + last) : 1;
        first *= shrink;
        last *= shrink;
        return std::array{0.0F, first, length - last, length};
    };
    const auto source = fit(sourceLength);
    const auto target = fit(targetLength);
    if (source == target) return {{0, sourceLength}, {0, targetLength}, 1};
    return {source, target};
}

}  // namespace

void drawNineSlice(Renderer& renderer, const DrawState& state, const Picture& picture, Insets insets,
                   const Rect& area) {
    if (!picture || area.width <= 0 || area.height <= 0) return;
    const Size size = picture.size();
    if (insets == Insets{}) {
        const float x = std::floor(size.width / 3);
        const float y = std::floor(size.height / 3);
        insets = {x, y, x, y};
    }
    const Cuts columns = cut(insets.left, insets.right, size.width, area.width);
    const Cuts rows = cut(insets.top, insets.bottom, size.height, area.height);
    for (size_t row = 0; row < rows.slices; ++row) {
        for (size_t column = 0; column < columns.slices; ++column) {
            const Rect target(area.x + columns.target[column], area.maxY() - rows.target[row + 1],
                              columns.target[column + 1] - columns.target[column],
                              rows.target[row + 1] - rows.target[row]);
            if (target.width <= 0 || target.height <= 0) continue;
            Rect source(columns.source[column], rows.source[row], columns.source[column + 1] - columns.source[column],
                        rows.source[row + 1] - rows.source[row]);
            // A stretched slice runs from pixel centre to pixel centre, or the borders would smear into it.
            if (target.width > source.width && source.width >= 1) source.x += 0.5F, source.width -= 1;
            if (target.height > source.height && source.height >= 1) source.y += 0.5F, source.height -= 1;
            renderer.drawPicture(state, picture.part(source), target);
        }
    }
}

NineSlice::NineSlice(Picture picture, Insets insets) : m_picture(std::move(picture)), m_insets(insets) {
    setAnchor(kAnchorCenter);
    setContentSize(m_picture.size());
}

NineSlice* NineSlice::create(std::string_view name, Insets insets) {
    Picture picture = Picture::named(name);
    return picture ? make<NineSlice>(std::move(picture), insets) : nullptr;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    drawNineSlice(renderer, state, m_picture, m_insets, Rect({}, getContentSize()));
}

}  // namespace engine
