/*
 * Turns a font name into a scalable face, and a face into metrics and glyph images.
 * Typeface::find() asks the one FontLibrary, which tries a file, then an installed family, then
 * kOwnFamily, and remembers the answer. Text is measured in ems by glyph() and kerning();
 * rasterize() then draws an index that belongs to the same face. A FreeType face has one current
 * size and one glyph slot, so rasterize() sets both anew on each call.
 */
#include "Text/Typeface.h"

#include "Core/Log.h"
#include "Services/Files.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <map>
#include <memory>

namespace engine {

namespace {

constexpr const char* kOwnFamily = "Lato";
constexpr const char* kFallbackFamily = "WenQuanYi Micro Hei";
/// In ems.
constexpr float kEmboldenWidth = 0.035F;

/// FreeType's lengths count sixty-fourths of a pixel.
FT_Pos toFixed(float pixels) {
    // Rounds to the nearest unit: 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

const FcChar8* toFc(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

// m_faces owns the faces, while m_byName only points into it, so several names can share one face.
class FontLibrary {
public:
    static FontLibrary& instance() {
        static FontLibrary library;
        return library;
    }

    FT_Library freetype() const { return m_freetype; }

    Typeface* find(const std::string& name, bool bold) {
        // The flag is the index: false picks the regular names, true the bold ones.
        auto& known = m_byName[bold];
        if (const auto found = known.find(name); found != known.end()) return found->second;

        Typeface* face = nullptr;
        if (const std::string path = Files::instance().find(name); !path.empty()) {
            face = open(path, 0, bold);
        } else if (!name.empty()) {
            // An exact match is demanded here, so that an unknown name falls through to the game's
            // own face and not to whatever fontconfig finds nearest.
            face = openFamily(name.c_str(), bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, true);
        }
        // Text over painted backdrops needs weight to be legible, so the game's own face is bold to begin with.
        if (!face) face = openFamily(kOwnFamily, bold ? FC_WEIGHT_BLACK : FC_WEIGHT_BOLD, false);
        if (!face) logError("No font can stand in for \"%s\"", name.c_str());
        // A null result is remembered too, so a hopeless name is searched for and logged once per
        // weight.
        return known[name] = face;
    }

private:
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

    FontLibrary() : m_config(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&m_freetype); }
    ~FontLibrary() {
        // The faces must go first: each destructor calls FT_Done_Face, and FT_Done_FreeType would
        // already have released them.
        m_faces.clear();
        FT_Done_FreeType(m_freetype);
        if (m_config) FcConfigDestroy(m_config);
    }

    Typeface* open(const std::string& path, int index, bool embolden) {
        // A failed open leaves its slot null, so the next request for the same key tries the file
        // again.
        std::unique_ptr<Typeface>& slot = m_faces[{path, index, embolden}];
        if (slot) return slot.get();
        FT_Face face = nullptr;
        // A face that opens but is not scalable is released below; after a failed open the handle
        // is still null.
        if (FT_New_Face(m_freetype, path.c_str(), index, &face) != 0 || !FT_IS_SCALABLE(face)) {
            logError("The font \"%s\" is damaged", path.c_str());
            FT_Done_Face(face);
            return nullptr;
        }
        // The Typeface takes over the FreeType handle. A file whose own style is bold is not
        // thickened again.
        slot = std::make_unique<Typeface>(face, embolden && !(face->style_flags & FT_STYLE_FLAG_BOLD));
        return slot.get();
    }

    /// Unless `exact`, the nearest installed family will do.
    Typeface* openFamily(const char* family, int weight, bool exact) {
        if (!m_config) return nullptr;
        const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
        FcPatternAddString(wanted.get(), FC_FAMILY, toFc(family));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, weight);
        FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
        // The configuration's rules and then the defaults have to be filled in before FcFontMatch
        // can compare the pattern properly.
        FcConfigSubstitute(m_config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        const Pattern match(FcFontMatch(m_config, wanted.get(), &result), FcPatternDestroy);

        FcChar8* file = nullptr;
        // The file string belongs to the match, which therefore has to stay alive until open() has
        // returned.
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        // FcFontMatch returns the closest font even when the family is not installed, so the
        // family must be compared by hand.
        if (exact && !hasFamily(match.get(), family)) return nullptr;
        int index = 0;
        int actualWeight = weight;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &actualWeight);
        // Thickening makes up only for a missing bold: a wish for black that is met with bold
        // stays as it is, one met with regular is emboldened.
        return open(reinterpret_cast<const char*>(file), index,
                    weight >= FC_WEIGHT_BOLD && actualWeight < FC_WEIGHT_BOLD);
    }

    static bool hasFamily(FcPattern* font, const char* family) {
        FcChar8* name = nullptr;
        // A font can carry several family names, and a match with one of them is enough.
        for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            if (FcStrCmpIgnoreCase(name, toFc(family)) == 0) return true;
        }
        return false;
    }

    FcConfig* m_config;
    FT_Library m_freetype = nullptr;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<Typeface>> m_faces;
    std::array<std::map<std::string, Typeface*>, 2> m_byName;  ///< regular, bold
};

// Replaces the glyph with its outer border, which when filled covers the letter and its rim.
// Without a stroker the glyph keeps its plain shape.
void growByOutline(FT_Glyph& glyph, float width) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(FontLibrary::instance().freetype(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage toImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height() && !image.empty(); ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width.
        const unsigned char* coverage = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        // Coverage goes into all four channels, so a half covered pixel becomes (128, 128, 128,
        // 128).
        std::transform(coverage, coverage + bitmap.width, image.row(y), [](uint8_t c) { return Color4(c, c, c, c); });
    }
    return {std::move(image), glyph.left, glyph.top};
}

}  // namespace

Typeface* Typeface::find(const std::string& name, bool bold) {
    return FontLibrary::instance().find(name, bold);
}

Typeface::Typeface(FT_FaceRec_* face, bool embolden) : m_face(face), m_embolden(embolden) {}

Typeface::~Typeface() {
    FT_Done_Face(m_face);
}

float Typeface::lineHeight() const {
    return static_cast<float>(m_face->height) / m_face->units_per_EM;
}

// The descender is negative. With 1000 units per em, height 1300, ascender 950 and descender -250,
// the gap is 100 and the result (1300 + 950 - 250) / 2 / 1000 = 1.0.
float Typeface::ascent() const {
    // The gap between lines goes half above the letters and half below.
    return static_cast<float>(m_face->height + m_face->ascender + m_face->descender) / 2 / m_face->units_per_EM;
}

// The returned reference stays valid as more glyphs are added, because an unordered_map does not
// move its elements.
const Typeface::Glyph& Typeface::glyph(char32_t character) {
    if (const auto found = m_glyphs.find(character); found != m_glyphs.end()) return found->second;

    const unsigned index = FT_Get_Char_Index(m_face, character);
    // Index 0 is the font's missing-glyph shape. It is used when the fallback lacks the character
    // too, and that same check keeps the fallback from calling itself.
    if (index == 0) {
        Typeface* fallback = find(kFallbackFamily, false);
        if (fallback && FT_Get_Char_Index(fallback->m_face, character) != 0) {
            // The copy keeps the fallback as its `face`, and the index is valid only there, so the
            // glyph has to be rasterized by that face.
            return m_glyphs[character] = fallback->glyph(character);
        }
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
    const float ems = static_cast<float>(advance) / m_face->units_per_EM;
    // An advance of 600 in 1000 units gives 0.6 em, or 0.635 when emboldened.
    return m_glyphs[character] = {this, index, m_embolden ? ems + kEmboldenWidth : ems};
}

float Typeface::kerning(char32_t left, char32_t right) {
    if (!FT_HAS_KERNING(m_face)) return 0;
    const Glyph& first = glyph(left);
    const Glyph& second = glyph(right);
    FT_Vector offset{};
    // Indices from different faces cannot be compared, so such a pair gets no kerning.
    if (first.face == this && second.face == this) {
        FT_Get_Kerning(m_face, first.index, second.index, FT_KERNING_UNSCALED, &offset);
    }
    return static_cast<float>(offset.x) / m_face->units_per_EM;
}

GlyphImage Typeface::rasterize(unsigned index, float size, float shift, float outline) {
    // At 72 points per inch a point is a pixel, so `size` can be passed as it is.
    constexpr unsigned kPointsPerInch = 72;
    // Light hinting snaps heights only, so the widths stay those that the text was measured with.
    if (FT_Set_Char_Size(m_face, 0, toFixed(size), kPointsPerInch, kPointsPerInch) != 0 ||
        FT_Load_Glyph(m_face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        m_face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    // The same share of an em that glyph() adds to the advance: at 40 pixels it is 1.4, or 90
    // sixty-fourths.
    if (m_embolden) FT_Outline_Embolden(&m_face->glyph->outline, toFixed(size * kEmboldenWidth));
    FT_Outline_Translate(&m_face->glyph->outline, toFixed(shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &glyph) != 0) return {};
    if (outline > 0) growByOutline(glyph, outline);
    GlyphImage result;
    // Success frees the outline and puts the bitmap glyph in its place; failure leaves the
    // outline. Either way one FT_Done_Glyph below is right.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        result = toImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace engine
