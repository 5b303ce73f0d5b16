/*
 * Turns each row of the font manifests into a job that writes a bitmap font: a .fnt list and a
 * .png page with the glyphs. The job measures each character on a tiny ruler canvas, paints it on
 * a canvas of its own, packs those into the page and then writes the list. Characters, glyph
 * pictures, metrics and packed areas are matched by index alone, so all of them must keep the
 * order of the character set.
 */
#include "tools/pack/Expression.h"
#include "tools/pack/Glyphs.h"
#include "tools/pack/Steps.h"

#include <cmath>
#include <set>
#include <sstream>

namespace pack {
namespace {

enum Column { kName, kFamily, kSize, kFill, kOutlineColour, kOutlineWidth, kCharacters };

struct Font {
    std::string family;
    double size = 0;
    std::vector<std::string> fill;  ///< top to bottom
    std::string outlineColour;
    double outline = 0;
    std::set<std::string> characters;
};

struct Metrics {
    int left = 0, top = 0, advance = 0;  ///< the picture's corner, from the pen on the base line
};

// Splits UTF-8 text into characters and drops duplicates. An empty text stands for printable ASCII
// plus the few signs below, and a space is included in any case.
std::set<std::string> charactersOf(std::string text) {
    if (text.empty()) {
        text = "×·…’";
        for (char character = '!'; character <= '~'; ++character) text += character;
    }
    std::set<std::string> characters = {" "};
    // Bytes of the form 10xxxxxx continue a character. In "a×" the first piece is one byte; the
    // next starts at 1 and runs to 3, because its second byte is such a continuation.
    for (size_t start = 0, end = 1; start < text.size(); start = end++) {
        while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
        characters.insert(text.substr(start, end - start));
    }
    return characters;
}

// Must come after the pen has been moved to the base line, since cairo fixes a pattern to the
// coordinates in force when it is set. Here y = 0 is the base line and negative y lies above it.
// Parts beyond either end, such as descenders, take the nearest end colour.
void setFill(cairo_t* pen, const Font& font) {
    constexpr double kCapitalHeight = 0.72;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, -font.size * kCapitalHeight, 0, 0);
    cairo_set_source(pen, gradient);
    // The pen still holds a reference, so the stops can be added afterwards.
    cairo_pattern_destroy(gradient);
    // Spreads the colours evenly: three get the offsets 0, 0.5 and 1. The lower bound of 1 avoids
    // dividing zero by zero for a single colour.
    const double steps = std::max(1.0, static_cast<double>(font.fill.size()) - 1);
    for (size_t index = 0; index < font.fill.size(); ++index) {
        const Colour stop = parseColour(font.fill[index]);
        cairo_pattern_add_color_stop_rgba(gradient, static_cast<double>(index) / steps, stop.r, stop.g, stop.b, stop.a);
    }
}

// `ruler` must have the same font and size selected as the glyph will use, since the canvas is
// sized from its measurements.
Canvas paintGlyph(const Font& font, const std::string& character, cairo_t* ruler, Metrics& metrics) {
    cairo_text_extents_t extents;
    cairo_text_extents(ruler, character.c_str(), &extents);
    // The extra pixel leaves room for soft edges. It also gives a space, which has no ink, a
    // picture at least two pixels wide and high, where an empty canvas would be refused.
    const double margin = font.outline + 1;
    // Rounds outwards to whole pixels. With an outline of 2 the margin is 3, so a bearing of 1.4
    // gives floor(-1.6) = -2; for an ink width of 10 the right edge is ceil(14.4) = 15 and the
    // canvas 17 wide.
    const int left = static_cast<int>(std::floor(extents.x_bearing - margin));
    const int top = static_cast<int>(std::floor(extents.y_bearing - margin));
    // The wider advance keeps each outline off the letter before it.
    const double spacing = font.outline / 2;
    metrics = {left + static_cast<int>(spacing), top, static_cast<int>(std::lround(extents.x_advance + spacing))};

    Canvas canvas(static_cast<int>(std::ceil(extents.x_bearing + extents.width + margin)) - left,
                  static_cast<int>(std::ceil(extents.y_bearing + extents.height + margin)) - top);
    cairo_t* pen = canvas.pen();
    cairo_translate(pen, -left, -top);
    selectFont(pen, font.family, font.size);
    cairo_move_to(pen, 0, 0);
    cairo_text_path(pen, character.c_str());
    if (font.outline > 0) {
        const Colour colour = parseColour(font.outlineColour);
        cairo_set_source_rgba(pen, colour.r, colour.g, colour.b, colour.a);
        // The stroke is centred on the path, so only half its width shows outside the letter. The
        // fill goes on afterwards, over the inner half, and needs the path that the stroke
        // preserves.
        cairo_set_line_width(pen, 2 * font.outline);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(pen);
    }
    setFill(pen, font);
    cairo_fill(pen);
    return canvas;
}

void makeFont(const Font& font, const fs::path& listFile, const fs::path& pageFile) {
    const Canvas ruler(1, 1);
    selectFont(ruler.pen(), font.family, font.size);
    cairo_font_extents_t extents;
    cairo_font_extents(ruler.pen(), &extents);
    // Capitals and digits sit in the middle of the line, so that a centred number looks centred.
    cairo_text_extents_t capital;
    cairo_text_extents(ruler.pen(), "H", &capital);
    // y_bearing is negative for ink above the base line. A line height of 40 and an H of 22 give
    // (40 + 22) / 2 = 31, leaving 9 pixels above the H and 9 below.
    const long base = std::lround((extents.height - capital.y_bearing) / 2);

    std::vector<Canvas> glyphs;
    std::vector<Metrics> metrics;
    glyphs.reserve(font.characters.size());
    metrics.reserve(font.characters.size());
    for (const std::string& character : font.characters)
        glyphs.push_back(paintGlyph(font, character, ruler.pen(), metrics.emplace_back()));
    const Atlas atlas = packAtlas(glyphs);
    atlas.canvas.save(pageFile);

    std::ostringstream list;
    list << "info face=\"" << font.family << "\" size=" << std::lround(font.size) << " unicode=1\n"
         << "common lineHeight=" << std::lround(extents.height) << " base=" << base
         << " scaleW=" << atlas.canvas.width() << " scaleH=" << atlas.canvas.height() << " pages=1\n"
         << "page id=0 file=\"" << pageFile.filename().string() << "\"\n"
         << "chars count=" << glyphs.size() << '\n';
    size_t index = 0;
    for (const std::string& character : font.characters) {
        const Area& area = atlas.areas[index];
        const Metrics& glyph = metrics[index++];
        // The list measures yoffset from the top of the line, while glyph.top counts from the base
        // line: with a base of 31, a top of -25 becomes 6.
        list << "char id=" << static_cast<uint32_t>(decodeUtf8(character).at(0)) << " x=" << area.x << " y=" << area.y
             << " width=" << area.width << " height=" << area.height << " xoffset=" << glyph.left
             << " yoffset=" << base + glyph.top << " xadvance=" << glyph.advance << " page=0\n";
    }
    writeFile(listFile, list.str());
}

Job fontJob(const Row& row) {
    const std::string name = row.required(kName, "name");
    if (!name.ends_with(".fnt")) throw SourceError(row.place, "a font's name ends in .fnt");
    const std::string page = fs::path(name).replace_extension(".png").string();
    // Without an outline colour the width is 0 and its cell is not even read, so paintGlyph never
    // parses an empty colour.
    const Font font{row.required(kFamily, "family"),
                    row.number(kSize, "size"),
                    words(row.required(kFill, "fill")),
                    row.cell(kOutlineColour),
                    row.cell(kOutlineColour).empty() ? 0 : row.number(kOutlineWidth, "outline width"),
                    charactersOf(row.cell(kCharacters))};
    // The fingerprint covers the label and the row's text, so a change to the painting code alters
    // it only if the label changes too.
    return {row.place, {name, page}, Fingerprint("font 2").add(row.text), [=](const fs::path& folder) {
                makeFont(font, folder / name, folder / page);
            }};
}

}  // namespace

void planFonts(const fs::path& content, Plan& plan) {
    for (const Row& row : readManifests(content / "art" / "fonts")) plan.attempt([&] { plan.add(fontJob(row)); });
}

}  // namespace pack
