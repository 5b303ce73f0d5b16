#pragma once

#include "Core/Geometry.h"
#include "Core/Object.h"
#include "Render/Image.h"

#include <memory>
#include <optional>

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
    /// Clear pixels that are written a part at a time, like an atlas page: GL is given only the rows written so far.
    static Ref<Texture> blank(int width, int height);

    Size size() const { return m_size; }
    const Image& image() const { return m_image; }

    /// Copies `patch`, which must fit, to (x, y) from the top left.
    void write(int x, int y, const Image& patch);
    /// Whether all its pixels are clear. False for a texture painted on the GPU.
    bool isClear() const;

protected:
    /// A texture without pixels in memory, which paint() fills on the GPU.
    explicit Texture(Size size) : m_size(size) {}

private:
    friend class Renderer;

    virtual void paint(Renderer&) {}

    Image m_image;
    Size m_size;
    mutable std::optional<bool> m_clear;  ///< found out when first asked
    unsigned m_name = 0;
    std::shared_ptr<TextureNames> m_context;
    /// The box written since the last upload, in pixels from the top left; nothing when m_staleEnd is 0.
    int m_staleLeft = 0;
    int m_staleRight = 0;
    int m_staleBegin = 0;  ///< the first row
    int m_staleEnd = 0;    ///< below the last row
    bool m_blank = false;
    int m_writtenRows = 0;   ///< of a blank texture: every row written lies above
    int m_uploadedRows = 0;  ///< of a blank texture: the rows that GL holds, from the top
};

}  // namespace engine
