/*
 * Turns characters into pictures or outlines for the packing tool: a colour emoji becomes a PNG
 * through FreeType, and a line of text becomes SVG path data through cairo. Both routes first ask
 * Fontconfig, by way of fontFile, whether the font is installed, so an absent one raises an error
 * instead of being replaced by a lookalike. The font paths and the opened emoji face last for the
 * whole run and are shared between threads, each behind its own mutex.
 */
#include "tools/pack/Glyphs.h"

#include <cstring>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <map>
#include <mutex>
#include FT_FREETYPE_H

namespace pack {
namespace {

constexpr char32_t kColourSelector = 0xFE0F;

std::string fontFile(const std::string& family) {
    static std::mutex mutex;
    static std::map<std::string, std::string> known;
    const std::lock_guard lock(mutex);
    // Only successes are remembered: a missing font leaves an empty entry, so the next call asks
    // Fontconfig again.
    std::string& file = known[family];
    if (file.empty()) {
        FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr);
        FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
        // FcFontList returns only fonts that match the family, whereas FcFontMatch would offer the
        // nearest substitute.
        FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
        FcChar8* path = nullptr;
        if (fonts->nfont > 0 && FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        // path points into the font set, so it has to be copied into file before the set goes.
        FcFontSetDestroy(fonts);
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(pattern);
    }
    if (file.empty()) throw std::invalid_argument("the font '" + family + "' is not installed");
    return file;
}

/// The SVG renderer draws colour fonts black, so emoji are fetched as pictures.
class EmojiFont {
public:
    EmojiFont() {
        const std::string file = fontFile("Noto Color Emoji");
        if (FT_Init_FreeType(&m_library) || FT_New_Face(m_library, file.c_str(), 0, &m_face) ||
            FT_Select_Size(m_face, 0))
            throw std::runtime_error("cannot open " + file);
    }
    // Closing the library also frees the face opened from it.
    ~EmojiFont() { FT_Done_FreeType(m_library); }

    std::optional<Canvas> draw(char32_t character) {
        // The face has one glyph slot, which the next load overwrites, so the lock is held until
        // the pixels are copied.
        const std::lock_guard lock(m_mutex);
        const FT_UInt index = FT_Get_Char_Index(m_face, character);
        if (index == 0 || FT_Load_Glyph(m_face, index, FT_LOAD_COLOR)) return std::nullopt;
        const FT_Bitmap& bitmap = m_face->glyph->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return std::nullopt;
        Canvas canvas(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        cairo_surface_t* surface = cairo_get_target(canvas.pen());
        // Rows are copied one by one because the two buffers may pad them differently.
        for (int y = 0; y < canvas.height(); ++y)
            std::memcpy(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface),
                        bitmap.buffer + y * bitmap.pitch, bitmap.width * sizeof(uint32_t));
        cairo_surface_mark_dirty(surface);
        return canvas;
    }

private:
    std::mutex m_mutex;
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

std::string toSvgPath(const cairo_path_t& path) {
    std::string text;
    for (int at = 0; at < path.num_data; at += path.data[at].header.length) {
        const cairo_path_data_t* step = &path.data[at];
        // cairo numbers move, line, curve and close from 0 to 3, which picks the letter.
        // header.length counts the header itself, so a curve has length 4 and three points.
        text += "MLCZ"[step->header.type];
        for (int point = 1; point < step->header.length; ++point)
            text += formatNumber(step[point].point.x) + ' ' + formatNumber(step[point].point.y) + ' ';
    }
    return text;
}

}  // namespace

std::string emojiPng(std::string_view emoji) {
    static EmojiFont font;
    std::u32string characters = decodeUtf8(emoji);
    // The selector that asks for the colour form draws nothing itself, so an emoji followed by it
    // still counts as one character.
    std::erase(characters, kColourSelector);
    const std::optional<Canvas> picture = characters.size() == 1 ? font.draw(characters[0]) : std::nullopt;
    if (!picture)
        throw std::invalid_argument("'" + std::string(emoji) + "' is not one emoji (joined sequences are not drawn)");
    return picture->encodePng();
}

void selectFont(cairo_t* pen, const std::string& family, double size) {
    // Called for its exception alone: cairo would quietly choose another font.
    fontFile(family);
    cairo_select_font_face(pen, family.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(pen, options);
    cairo_font_options_destroy(options);
}

TextShape shapeText(const std::string& text, const std::string& family, double size) {
    constexpr int kLongestLine = 2048;  // cairo leaves out the glyphs that lie far outside the canvas
    const Canvas scratch(kLongestLine, 1);
    cairo_t* pen = scratch.pen();
    selectFont(pen, family, size);
    cairo_text_extents_t capital, whole;
    cairo_text_extents(pen, "H", &capital);
    cairo_text_extents(pen, text.c_str(), &whole);
    // y grows downwards, so with capitals 14 high the baseline lies at 7 and their tops at -7.
    cairo_move_to(pen, 0, capital.height / 2);
    cairo_text_path(pen, text.c_str());
    const std::unique_ptr<cairo_path_t, void (*)(cairo_path_t*)> path(cairo_copy_path(pen), cairo_path_destroy);
    return {toSvgPath(*path), whole.x_advance};
}

}  // namespace pack
