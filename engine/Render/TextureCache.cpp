/*
 * Turns picture names into shared textures or atlas pictures. A request looks first at what is
 * already held, then takes the result of a background decode, and reads the file itself only when
 * there is neither. Textures and atlases are held by reference, while gatherings are only watched,
 * so a gathering ends when its owner lets go.
 */
#include "Render/TextureCache.h"

#include "Core/FileIo.h"
#include "Core/Log.h"
#include "Scene/Stage.h"
#include "Services/Files.h"

namespace engine {

namespace {

// Touches no member of the cache, so it can run on a decoder thread.
std::optional<Image> decodeFile(const std::string& path) {
    const auto bytes = readWholeFile(path);
    return bytes ? Image::decode(*bytes) : std::nullopt;
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::find(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(std::string_view name) {
    if (Texture* cached = find(name)) return cached;
    std::optional<Image> image = decode(name);
    if (!image) return nullptr;
    return m_textures.emplace(name, makeRef<Texture>(std::move(*image))).first->second;
}

std::optional<Image> TextureCache::decode(std::string_view name) {
    std::optional<Image> image;
    if (const auto decoding = m_decoding.find(name); decoding != m_decoding.end()) {
        // Waits if the decoder is still busy. A future gives its result only once, so the entry is
        // erased with it.
        image = decoding->second.get();
        m_decoding.erase(decoding);
    } else {
        image = decodeFile(Files::instance().find(name));
    }
    if (!image) {
        logError("The picture \"%s\" is %s", std::string(name).c_str(),
                 Files::instance().exists(name) ? "damaged" : "missing");
    }
    return image;
}

Picture TextureCache::picture(std::string_view name) {
    PictureAtlas* atlas = gathering();
    if (!atlas) return load(name);
    if (Picture gathered = atlas->find(name)) return gathered;
    // A file that another screen already holds whole is copied from memory.
    if (Texture* cached = find(name)) {
        Picture gathered = atlas->add(name, cached->image());
        // When the atlas does not take the picture, the whole texture serves instead.
        return gathered ? gathered : Picture(cached);
    }
    std::optional<Image> image = decode(name);
    if (!image) return {};
    if (Picture gathered = atlas->add(name, *image)) return gathered;
    return m_textures.emplace(name, makeRef<Texture>(std::move(*image))).first->second.get();
}

PictureAtlas* TextureCache::atlas(std::string_view name) {
    auto found = m_atlases.find(name);
    if (found == m_atlases.end()) found = m_atlases.emplace(name, makeRef<PictureAtlas>()).first;
    return found->second;
}

void TextureCache::gatherInto(PictureAtlas::Gathering* gathering) {
    // Clears dead entries from the middle too, which gathering() would reach only after those
    // behind them had gone.
    std::erase_if(m_gatherings, [](const Weak<PictureAtlas::Gathering>& earlier) { return !earlier; });
    m_gatherings.emplace_back(gathering);
}

PictureAtlas* TextureCache::gathering() {
    while (!m_gatherings.empty() && !m_gatherings.back()) m_gatherings.pop_back();
    return m_gatherings.empty() ? nullptr : m_gatherings.back()->atlas();
}

void TextureCache::loadAsync(std::string_view name, std::function<void(Texture*)> done) {
    if (!find(name) && !m_decoding.contains(name)) {
        // The path is looked up here, on the calling thread; only reading and decoding move to the
        // other one.
        m_decoding.emplace(name, std::async(std::launch::async, decodeFile, Files::instance().find(name)));
    }
    // The next frame waits for the decoder if it must, so the order of events never depends on thread timing.
    Stage::post([this, file = std::string(name), done = std::move(done)] { done(load(file)); });
}

void TextureCache::remove(std::string_view name) {
    if (const auto found = m_textures.find(name); found != m_textures.end()) m_textures.erase(found);
    for (const auto& [atlasName, atlas] : m_atlases) atlas->forget(name);
}

void TextureCache::removeUnused() {
    for (auto entry = m_textures.begin(); entry != m_textures.end();) {
        // Let go, and take back what somebody else kept alive.
        const Weak<Texture> watched = entry->second;
        entry->second = nullptr;
        entry->second = watched.get();
        entry = entry->second ? std::next(entry) : m_textures.erase(entry);
    }
    // The test also does the work: each atlas sheds its unused pages first, and is dropped if none
    // are left.
    std::erase_if(m_atlases, [](const auto& entry) {
        entry.second->dropUnusedPages();
        return entry.second->pageCount() == 0;
    });
}

void TextureCache::clear() {
    m_textures.clear();
    m_atlases.clear();
    m_gatherings.clear();
    // Destroying a future from std::async waits for its thread, so this blocks until running
    // decodes finish.
    m_decoding.clear();
}

}  // namespace engine
