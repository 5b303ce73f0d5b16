#include "Render/Texture.h"

namespace engine {

Texture::Texture(Image image)
    : m_image(std::move(image)), m_size{static_cast<float>(m_image.width()), static_cast<float>(m_image.height())} {}

Texture::~Texture() {
    if (m_context && !m_context->lost) m_context->retired.push_back(m_name);
}

void Texture::write(int x, int y, const Image& patch) {
    for (int line = 0; line < patch.height(); ++line) {
        std::copy_n(patch.row(line), patch.width(), m_image.row(y + line) + x);
    }
    m_staleBegin = m_staleEnd > 0 ? std::min(m_staleBegin, y) : y;
    m_staleEnd = std::max(m_staleEnd, y + patch.height());
}

}  // namespace engine
