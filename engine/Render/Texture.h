#pragma once

#include "Core/Geometry.h"
#include "Core/Object.h"
#include "Render/Image.h"

#include <memory>

namespace engine {

class Renderer;

/// The texture names of one GL context. Textures may die while it is not current, so they leave their names here.
struct TextureNames {
    std::vector<unsigned> retired;
    bool lost = false;
};

/// Pixels to draw with. Making one needs no GL: they are uploaded when first drawn, and again after a lost context.
class Texture : public Object {
public:
    explicit Texture(Image image);
    ~Texture() override;

    Size size() const { return m_size; }
    const Image& image() const { return m_image; }

    /// Copies `patch`, which must fit, to (x, y) from the top left.
    void write(int x, int y, const Image& patch);

protected:
    /// A texture without pixels in memory, which paint() fills on the GPU.
    explicit Texture(Size size) : m_size(size) {}

private:
    friend class Renderer;

    virtual void paint(Renderer&) {}

    Image m_image;
    Size m_size;
    unsigned m_name = 0;
    std::shared_ptr<TextureNames> m_context;
    /// The rows written since the last upload.
    int m_staleBegin = 0;
    int m_staleEnd = 0;
};

}  // namespace engine
