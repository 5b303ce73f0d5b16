#pragma once

#include "Render/PictureAtlas.h"
#include "Render/Texture.h"

#include <functional>
#include <future>
#include <map>

namespace engine {

/// Picture files by name, each decoded once. Main thread only.
class TextureCache {
public:
    static TextureCache& instance();

    /// Finds the file through the search paths. A missing or damaged one gives null and an error line.
    Texture* load(std::string_view name);
    /// Decodes on another thread. `done` runs on the main thread in the next frame, with null on failure; wrap it in
    /// guarded() when its target can go first.
    void loadAsync(std::string_view name, std::function<void(Texture*)> done);
    /// Null unless the file is in the cache.
    Texture* find(std::string_view name) const;

    /// The picture file as a picture: while an atlas gathers, a copy on its pages (unless it is larger than a page),
    /// else the whole texture that load() gives.
    Picture picture(std::string_view name);
    /// The kept atlas of that name, or a new one.
    PictureAtlas* atlas(std::string_view name);
    /// From now on, and until it goes or a later one begins, picture() gathers into the atlas of `gathering`. When it
    /// goes, the one that gathered before it takes over again, if it is still held.
    void gatherInto(PictureAtlas::Gathering* gathering);

    // Whoever holds a removed texture can go on using it.
    void remove(std::string_view name);
    /// Drops the textures and atlas pages that only the cache holds.
    void removeUnused();
    void clear();

private:
    /// The decoded file, from a decoder thread when one has it; nothing for a missing or damaged file, logged.
    std::optional<Image> decode(std::string_view name);
    PictureAtlas* gathering();

    std::map<std::string, Ref<Texture>, std::less<>> m_textures;
    std::map<std::string, Ref<PictureAtlas>, std::less<>> m_atlases;
    std::vector<Weak<PictureAtlas::Gathering>> m_gatherings;  ///< the last one alive gathers
    std::map<std::string, std::future<std::optional<Image>>, std::less<>> m_decoding;
};

}  // namespace engine
