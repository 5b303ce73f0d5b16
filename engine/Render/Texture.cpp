/*
 * Keeps pixels in memory and records which box of them has changed, so that the renderer can bring
 * GL up to date later.
 */
#include "Render/Texture.h"

namespace engine {

Texture::Texture(Image image)
    : m_image(std::move(image)), m_size{static_cast<float>(m_image.width()), static_cast<float>(m_image.height())} {}

Texture::~Texture() {
    // Names of a lost context are not queued, as they went with it.
    if (m_context && !m_context->lost) m_context->retired.push_back(m_name);
}

Ref<Texture> Texture::blank(int width, int height) {
    Ref<Texture> texture = makeRef<Texture>(Image(width, height));
    texture->m_blank = true;
    return texture;
}

bool Texture::isClear() const {
    // The scan runs once, and write() discards its result.
    if (!m_clear) m_clear = m_image.isClear(0, 0, m_image.width(), m_image.height());
    return *m_clear;
}

void Texture::write(int x, int y, const Image& patch) {
    m_clear.reset();
    for (int line = 0; line < patch.height(); ++line) {
        std::copy_n(patch.row(line), patch.width(), m_image.row(y + line) + x);
    }
    // Without a pending box the old edges mean nothing and are replaced. Otherwise the box grows:
    // 10x10 patches at (0, 0) and (20, 5) give columns 0 to 30 and rows 0 to 15.
    const bool stale = m_staleEnd > 0;
    m_staleLeft = stale ? std::min(m_staleLeft, x) : x;
    m_staleRight = stale ? std::max(m_staleRight, x + patch.width()) : x + patch.width();
    m_staleBegin = stale ? std::min(m_staleBegin, y) : y;
    m_staleEnd = std::max(m_staleEnd, y + patch.height());
    m_writtenRows = std::max(m_writtenRows, y + patch.height());
}

}  // namespace engine
