/*
 * Finds pictures by name, first among the frames of loaded sprite sheets and then through the
 * texture cache. A sheet is read from a property list, its texture is loaded from the same folder,
 * and each frame becomes a Picture that holds a reference to that texture. Unloading a sheet
 * therefore drops only the sheet's own references.
 */
#include "Render/Picture.h"

#include "Core/Log.h"
#include "Render/TextureCache.h"
#include "Services/Files.h"
#include "Services/PropertyList.h"

namespace engine {

namespace {

std::optional<Rect> readFrame(const Value& value, Size bounds) {
    const Value::Array& numbers = value.array();
    if (numbers.size() != 4) return {};
    const Rect rect(numbers[0].toFloat(), numbers[1].toFloat(), numbers[2].toFloat(), numbers[3].toFloat());
    // NaN fails these comparisons too, so such a frame is refused.
    const bool fits = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.maxX() <= bounds.width &&
                      rect.maxY() <= bounds.height;
    return fits ? std::optional(rect) : std::nullopt;
}

}  // namespace

Picture Picture::inspected(Texture* source, const Rect& part) {
    Picture picture(source, part);
    if (source) {
        // Rounds outwards so that partly covered pixels are looked at as well: a part from 2.5 to
        // 5.5 checks columns 2 to 5.
        const int left = static_cast<int>(std::floor(part.x));
        const int top = static_cast<int>(std::floor(part.y));
        picture.clear = source->image().isClear(left, top, static_cast<int>(std::ceil(part.maxX())) - left,
                                                static_cast<int>(std::ceil(part.maxY())) - top);
    }
    return picture;
}

Picture Picture::named(std::string_view name) {
    if (Picture frame = SpriteSheets::instance().frame(name)) return frame;
    return TextureCache::instance().picture(name);
}

bool Picture::exists(std::string_view name) {
    return SpriteSheets::instance().frame(name) || TextureCache::instance().find(name) ||
           Files::instance().exists(name);
}

SpriteSheets& SpriteSheets::instance() {
    static SpriteSheets sheets;
    return sheets;
}

bool SpriteSheets::load(std::string_view name) {
    // Sheets are told apart by the exact name they were loaded under.
    if (std::any_of(m_sheets.begin(), m_sheets.end(), [&](const Sheet& sheet) { return sheet.name == name; })) {
        return true;
    }
    const auto list = loadPropertyList(name);
    if (!list) return false;

    // Filled on the side and added to m_sheets only at the end, so that a bad frame leaves no
    // half-loaded sheet behind.
    Sheet sheet{std::string(name), {}};
    const std::string& textureName = (*list)["texture"].text();
    if (textureName.empty()) {
        logError("The sheet \"%s\" names no texture", sheet.name.c_str());
        return false;
    }
    Texture* texture = TextureCache::instance().load(fileBeside(name, textureName));
    if (!texture) return false;
    for (const auto& [frameName, value] : (*list)["frames"].dictionary()) {
        const auto rect = readFrame(value, texture->size());
        if (!rect) {
            logError("The sheet \"%s\" has a bad frame \"%s\"", sheet.name.c_str(), frameName.c_str());
            return false;
        }
        // Looks through the frame's pixels once, here, so that drawing can later skip a clear
        // frame without looking again.
        sheet.frames.emplace(frameName, Picture::inspected(texture, *rect));
    }
    m_sheets.push_back(std::move(sheet));
    return true;
}

void SpriteSheets::unload(std::string_view name) {
    std::erase_if(m_sheets, [&](const Sheet& sheet) { return sheet.name == name; });
}

void SpriteSheets::clear() {
    m_sheets.clear();
}

Picture SpriteSheets::frame(std::string_view name) const {
    // Backwards, so that the sheet loaded last wins when two have a frame of the same name.
    for (auto sheet = m_sheets.rbegin(); sheet != m_sheets.rend(); ++sheet) {
        if (const auto found = sheet->frames.find(name); found != sheet->frames.end()) return found->second;
    }
    return {};
}

std::string fileBeside(std::string_view neighbour, std::string_view file) {
    // "ui/menu.plist" and "menu.png" give "ui/menu.png". Without a slash rfind() returns npos, and
    // adding 1 wraps it to 0, so the folder part is empty.
    return std::string(neighbour.substr(0, neighbour.rfind('/') + 1)).append(file);
}

}  // namespace engine
