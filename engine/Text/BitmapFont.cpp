/*
 * Reads a font description line by line into glyph, kerning and line height tables, and keeps each
 * finished font in a cache keyed by the file string as given. Record picks single values out of a
 * line, and read() acts on the line's first word, passing over kinds it doesn't use. Page lines
 * have to come before the characters that cut their pictures from them. Layout and drawing then
 * only look things up.
 */
#include "Text/BitmapFont.h"

#include "Core/Log.h"
#include "Render/TextureCache.h"
#include "Services/Files.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

/// A line of the form `kind key=value key="text" ...`.
class Record {
public:
    explicit Record(std::string_view line) : m_line(line) {}

    std::string_view kind() const { return m_line.substr(0, m_line.find(' ')); }

    std::string_view text(std::string_view key) const {
        // The leading space makes the key match whole: "x" must not be found at the end of
        // "index=".
        const std::string lead = std::string(" ").append(key).append("=");
        const size_t at = m_line.find(lead);
        if (at == std::string_view::npos) return {};
        const std::string_view rest = m_line.substr(at + lead.size());
        if (rest.starts_with('"')) return rest.substr(1, rest.find('"', 1) - 1);
        return rest.substr(0, rest.find(' '));
    }

    int integer(std::string_view key) const {
        const std::string_view digits = text(key);
        int value = 0;
        // Parsing stops at the first character that isn't part of an integer, so "12.5" gives 12.
        // A missing key leaves the 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    float number(std::string_view key) const { return static_cast<float>(integer(key)); }

private:
    std::string_view m_line;
};

std::map<std::string, Ref<BitmapFont>, std::less<>>& cache() {
    static std::map<std::string, Ref<BitmapFont>, std::less<>> fonts;
    return fonts;
}

}  // namespace

BitmapFont* BitmapFont::load(std::string_view file) {
    if (const auto found = cache().find(file); found != cache().end()) return found->second;
    const auto font = makeRef<BitmapFont>();
    // The font enters the cache only after a complete read, so a failed file is tried again next
    // time. The cache owns the returned font; whoever keeps it past clearCache() needs a Ref.
    return font->read(file) ? cache().emplace(file, font).first->second.get() : nullptr;
}

void BitmapFont::clearCache() {
    cache().clear();
}

bool BitmapFont::read(std::string_view file) {
    const auto fail = [&](const char* state) {
        logError("The bitmap font \"%s\" is %s", std::string(file).c_str(), state);
        return false;
    };
    const auto bytes = Files::instance().read(file);
    if (!bytes) return fail("missing");

    std::map<int, Texture*> pages;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);) {
        const Record record(line);
        if (record.kind() == "common") {
            m_lineHeight = record.number("lineHeight");
        } else if (record.kind() == "page") {
            Texture* page = TextureCache::instance().load(fileBeside(file, record.text("file")));
            if (!page) return false;
            pages[record.integer("id")] = page;
        } else if (record.kind() == "char") {
            // Indexing adds a null entry for an unknown page, which the check below turns into a
            // failed read.
            Texture* page = pages[record.integer("page")];
            if (!page) return fail("damaged");
            const Rect rect(record.number("x"), record.number("y"), record.number("width"), record.number("height"));
            // The file's offset runs down from the top of the line, while y here points up to the
            // pen: yoffset 4 and height 20 put the bottom edge at -24.
            m_glyphs[record.integer("id")] = {Picture::inspected(page, rect),
                                              {record.number("xoffset"), -record.number("yoffset") - rect.height},
                                              record.number("xadvance")};
        } else if (record.kind() == "kerning") {
            m_kernings[{record.integer("first"), record.integer("second")}] = record.number("amount");
        }
    }
    return (m_lineHeight > 0 && !m_glyphs.empty()) || fail("damaged");
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::advance(char32_t character) const {
    const Glyph* found = glyph(character);
    return found ? found->advance : 0;
}

float BitmapFont::kerning(char32_t left, char32_t right) const {
    const auto found = m_kernings.find({left, right});
    return found == m_kernings.end() ? 0 : found->second;
}

}  // namespace engine
