#pragma once

#include "Render/Texture.h"

#include <map>

namespace engine {

/// A part of a texture: a whole picture file or a frame of a sheet. Copies are cheap and keep the texture alive.
struct Picture {
    Ref<Texture> texture;
    Rect rect;  ///< in pixels, y down from the texture's top
    /// Every pixel of it is clear, so that drawing it blended normally or additively changes nothing. Known of whole
    /// textures, of pictures made by inspected() and of parts of a clear picture; others count as not clear.
    bool clear = false;

    Picture() = default;
    /// The whole texture; an empty picture for null.
    Picture(Texture* whole)
        : texture(whole), rect({}, whole ? whole->size() : Size{}), clear(whole && whole->isClear()) {}
    Picture(Texture* source, const Rect& part) : texture(source), rect(part) {}
    /// A part of a texture whose pixels are in memory, looked at once to find out whether it is clear.
    static Picture inspected(Texture* source, const Rect& part);

    /// The frame of that name in a loaded sheet, or else the file. With neither: an empty picture and an error line.
    static Picture named(std::string_view name);
    /// Whether there is such a frame or file. Logs nothing.
    static bool exists(std::string_view name);

    explicit operator bool() const { return texture.get() != nullptr; }
    Size size() const { return rect.size(); }
    /// `area` is measured from this picture's top left, y down.
    Picture part(const Rect& area) const {
        Picture part(texture, Rect(rect.origin() + area.origin(), area.size()));
        part.clear = clear;
        return part;
    }
};

/// The frames of the loaded sprite sheets. A sheet is a property list with "texture", the picture file beside it, and
/// "frames", a dictionary from name to [x, y, width, height]. Main thread only.
class SpriteSheets {
public:
    static SpriteSheets& instance();

    /// Does nothing for a sheet that is loaded. False, with an error line, for a missing or damaged one.
    bool load(std::string_view sheet);
    /// Pictures already handed out stay valid.
    void unload(std::string_view sheet);
    void clear();

    /// Empty when no loaded sheet has the frame; of several, the one loaded last. Logs nothing.
    Picture frame(std::string_view name) const;

private:
    struct Sheet {
        std::string name;
        std::map<std::string, Picture, std::less<>> frames;
    };

    std::vector<Sheet> m_sheets;
};

/// The name of `file` when it lies in the same folder as `neighbour`.
std::string fileBeside(std::string_view neighbour, std::string_view file);

}  // namespace engine
