/*
 * Expands a template into one self-contained SVG text. The source is walked once as text, without
 * building a tree: expandContent copies text and hands each tag to expandElement, which calls it
 * again for the children, while a part starts another template through placeTemplate. Output is
 * appended to a shared body, and the emoji images and gradients it refers to are gathered apart
 * and written once at the end. Mistakes are reported at their line in the template.
 */
#include "tools/pack/SvgExpander.h"

#include "tools/pack/Glyphs.h"

#include <algorithm>
#include <glib.h>

namespace pack {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr const char* kLabelFont = "Lato Black";
constexpr const char* kLabelOutline = "#2a1408";

struct GradientKind {
    std::string_view opening, element, direction;
};
// A linear gradient runs from left to right by default, so only "down(" has to set a direction.
constexpr GradientKind kGradientKinds[] = {
    {"down(", "linearGradient", R"( x2="0" y2="1")"},
    {"across(", "linearGradient", ""},
    {"radial(", "radialGradient", ""},
};

/// An opening tag, its values not yet evaluated.
struct Tag {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    bool isEmpty = false;
    size_t end = 0;
};

// Reads the tag whose '<' is at the given offset. end becomes the offset just after its '>', where
// the caller goes on.
Tag readTag(std::string_view text, size_t at) {
    constexpr std::string_view kBlanks = " \t\r\n";
    Tag tag;
    size_t next = std::min(text.find_first_of(" \t\r\n/>", at), text.size());
    tag.name = text.substr(at + 1, next - at - 1);
    while ((next = text.find_first_not_of(kBlanks, next)) != kNowhere) {
        tag.isEmpty = text.substr(next, 2) == "/>";
        if (tag.isEmpty || text[next] == '>') {
            tag.end = next + (tag.isEmpty ? 2 : 1);
            return tag;
        }
        // Stops at a blank or bracket as well as '=', so an attribute without a value is refused
        // here instead of running on into the next one.
        const size_t equals = text.find_first_of("=<> \n", next);
        if (equals == kNowhere || text.substr(equals, 2) != "=\"") break;
        const size_t close = text.find('"', equals + 2);
        if (close == kNowhere) break;
        tag.attributes.emplace_back(text.substr(next, equals - next), text.substr(equals + 2, close - equals - 2));
        next = close + 1;
    }
    throw std::invalid_argument("<" + tag.name + "> is malformed (values need double quotes)");
}

/// Consumes x, y, rotate and flip.
std::string takePlacement(Parameters& values) {
    std::string transform = "translate(" + take(values, "x", "0") + " " + take(values, "y", "0") + ")";
    transform += " rotate(" + take(values, "rotate", "0") + ")";
    if (takeNumber(values, "flip", 0) != 0) transform += " scale(-1 1)";
    return transform;
}

std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        if (character == '<')
            result += "&lt;";
        else if (character == '&')
            result += "&amp;";
        else
            result += character;
    }
    return result;
}

// Serves a single picture, as the body and the ids only grow. It holds references, so the
// templates and the picture must outlive it.
class Expander {
public:
    Expander(const Templates& templates, const Picture& picture) : m_templates(templates), m_picture(picture) {}

    std::string document() {
        // Has to come first, since it fills both the body and the definitions joined below.
        placeTemplate(m_picture.templateName, m_picture.parameters, m_picture.place);
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + m_picture.parameters.at("w") + R"(" height=")" +
               m_picture.parameters.at("h") + "\">" + m_body + "<defs>" + m_definitions + "</defs></svg>";
    }

private:
    /// One use of a template.
    struct Use {
        const Templates::Template& source;
        Parameters parameters;
        std::string idPrefix;  ///< keeps the ids of several uses apart
        // Each template accepts these two without declaring them.
        std::vector<std::string> declared = {"w", "h"};
    };

    // Fills in the defaults, refuses given parameters that the template does not declare, then
    // expands the text. The number in the prefix grows with each use, so the id "glow" becomes
    // "u0-glow" in the first and "u1-glow" in the next.
    void placeTemplate(const std::string& name, const Parameters& given, const Place& user) {
        Use use{m_templates.find(name, user), given, "u" + std::to_string(m_uses++) + "-"};
        const size_t defaults = use.source.text.find("<defaults");
        // The defaults are needed before anything is expanded, so they are searched for ahead of
        // the walk, which later skips their tag.
        if (defaults != kNowhere) reportingAt(use, defaults, [&] { declare(use, readTag(use.source.text, defaults)); });
        for (const auto& [key, value] : given)
            if (std::find(use.declared.begin(), use.declared.end(), key) == use.declared.end())
                throw SourceError(user, "the template '" + name + "' has no parameter '" + key + "'");
        expandContent(use, 0, "");
    }

    static void declare(Use& use, const Tag& defaults) {
        for (const auto& [key, value] : defaults.attributes) {
            use.declared.push_back(key);
            // Defaults are worked out in the order written, so one can refer to a given parameter
            // or an earlier default. A given value is kept.
            if (!use.parameters.contains(key)) use.parameters[key] = substitute(value, use.parameters);
        }
    }

    // Adds the template's file and line to an invalid_argument. The SourceError it throws is not
    // an invalid_argument, so the enclosing calls let it pass and the innermost position is the
    // one reported.
    void reportingAt(const Use& use, size_t offset, const std::function<void()>& work) const {
        try {
            work();
        } catch (const std::invalid_argument& error) {
            throw SourceError({use.source.file, lineAt(use.source.text, offset)},
                              std::string(error.what()) + " (painting " + m_picture.place.describe() + ")");
        }
    }

    /// Expands up to the end tag of `parent` (or of the file), and returns the offset after it.
    size_t expandContent(Use& use, size_t at, const std::string& parent) {
        const std::string_view text = use.source.text;
        for (;;) {
            const size_t open = std::min(text.find('<', at), text.size());
            reportingAt(use, at, [&] { m_body += escaped(substitute(text.substr(at, open - at), use.parameters)); });
            if (open == text.size() && parent.empty()) return open;
            // At the end of the text this throws for the element still open. The enclosing
            // reportingAt then names the line of its opening tag.
            if (open == text.size() || text.substr(open, 2) == "</") return afterEndTag(text, open, parent);
            reportingAt(use, open, [&] { at = expandElement(use, open); });
        }
    }

    static size_t afterEndTag(std::string_view text, size_t at, const std::string& name) {
        const std::string endTag = "</" + name + ">";
        // The offset can be npos from a failed search, and substr() would throw out_of_range for
        // it, so it is tested first.
        if (at > text.size() || text.substr(at, endTag.size()) != endTag)
            throw std::invalid_argument("<" + name + "> is not closed");
        return at + endTag.size();
    }

    size_t expandElement(Use& use, size_t at) {
        const std::string_view text = use.source.text;
        const Tag tag = readTag(text, at);
        if (tag.name == "defaults") return tag.end;
        Parameters values;
        // Attributes are evaluated on each visit, so inside a repeat they see the current counter.
        for (const auto& [key, value] : tag.attributes) values[key] = substitute(value, use.parameters);

        if (tag.name == "repeat") return repeat(use, tag, values);
        if (tag.name == "part") {
            placePart(use, values, {use.source.file, lineAt(text, at)});
            return tag.end;
        }
        if (tag.name == "emoji" || tag.name == "label") {
            const size_t close = text.find('<', tag.end);
            const std::string content = substitute(text.substr(tag.end, close - tag.end), use.parameters);
            // Empty content draws nothing, so a parameter without text leaves the emoji or label
            // out.
            if (!content.empty())
                tag.name == "emoji" ? placeEmoji(use, values, content) : placeLabel(use, values, content);
            return afterEndTag(text, close, tag.name);
        }
        if (tag.name == "svg") {
            values.erase("xmlns");
            // insert() keeps what the template sets itself, so these are only fallbacks. The
            // template's root ends up nested in the one from document(), which already has the
            // namespace.
            values.insert({{"width", use.parameters["w"]}, {"height", use.parameters["h"]}, {"overflow", "visible"}});
        }
        openElement(use, tag.name, values);
        const size_t end = tag.isEmpty ? tag.end : expandContent(use, tag.end, tag.name);
        // An empty element is closed here too; in XML the pair means the same as "/>".
        m_body += "</" + tag.name + ">";
        return end;
    }

    // Writes an opening tag and keeps references within one use: "#glow" becomes "#u0-glow", and
    // "url(#glow)" becomes "url(#u0-glow)". Gradients are resolved in the last branch, so their
    // shared ids get no prefix.
    void openElement(const Use& use, const std::string& name, const Parameters& values) {
        m_body += "<" + name;
        for (auto [key, value] : values) {
            if (key == "id")
                value.insert(0, use.idPrefix);
            else if (key == "href" || value.starts_with("url(#"))
                value.insert(value.find('#') + 1, use.idPrefix);
            else
                value = resolveGradient(value);
            m_body += " " + key + "=\"" + escaped(value) + "\"";
        }
        m_body += ">";
    }

    // Expands the same stretch of source count times, with the counter running from 0 to count -
    // 1. A fraction is cut off, so 2.9 gives two rounds. The counter is an ordinary parameter of
    // the use, so nested repeats need different names in "as".
    size_t repeat(Use& use, const Tag& tag, Parameters& values) {
        const int count = static_cast<int>(takeNumber(values, "count", 0));
        const std::string counter = take(values, "as", "i");
        for (int index = 0; index < count; ++index) {
            use.parameters[counter] = std::to_string(index);
            expandContent(use, tag.end, tag.name);
        }
        const std::string_view text = use.source.text;
        // Searches for the matching end tag separately, since a count of zero expands nothing that
        // could tell where it is. With one repeat inside another the depth goes 1, 2, 1, 0.
        size_t end = tag.end;
        for (int depth = 1; depth > 0;) {
            const size_t close = text.find("</repeat>", end), open = text.find("<repeat", end);
            depth += open < close ? 1 : -1;
            // open + 1 steps past this '<' so that it is not found again. If neither tag is found,
            // both offsets are npos and afterEndTag throws.
            end = open < close ? open + 1 : afterEndTag(text, close, tag.name);
        }
        return end;
    }

    // Takes out its own attributes first; what remains is passed on as the parameters of the
    // template.
    void placePart(const Use& use, Parameters& values, const Place& place) {
        const std::string name = take(values, "template", "");
        openElement(use, "g", {{"transform", takePlacement(values)}, {"opacity", take(values, "opacity", "1")}});
        // The part inherits the size of its surroundings unless it gives its own. Both entries
        // must exist there, as they are dereferenced untested.
        values.insert({*use.parameters.find("w"), *use.parameters.find("h")});
        placeTemplate(name, values, place);
        m_body += "</g>";
    }

    void placeEmoji(const Use& use, Parameters& values, const std::string& emoji) {
        // The number is the size of the map, which emoji and gradients share, so ids run like e0,
        // g1, e2. A repeated emoji finds its entry and reuses the image.
        const auto [entry, isNew] = m_ids.emplace(emoji, "e" + std::to_string(m_ids.size()));
        if (isNew) {
            const std::string png = emojiPng(emoji);
            gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
            // Placed half its size to the left and above, so the origin is at the centre and
            // rotation and scaling turn about it.
            m_definitions += "<image id=\"" + entry->second + "\" x=\"" + formatNumber(-kEmojiWidth / 2.0) + "\" y=\"" +
                             formatNumber(-kEmojiHeight / 2.0) + "\" width=\"" + formatNumber(kEmojiWidth) +
                             "\" height=\"" + formatNumber(kEmojiHeight) + "\" href=\"data:image/png;base64," +
                             encoded + "\"/>";
            g_free(encoded);
        }
        const double scale = takeNumber(values, "size", kEmojiHeight) / kEmojiHeight;
        const std::string transform = takePlacement(values) + " scale(" + formatNumber(scale) + ")";
        openElement(use, "g", values);
        // Written directly, because openElement would put the prefix of this use before the shared
        // id.
        m_body += "<use href=\"#" + entry->second + "\" transform=\"" + transform + "\"/></g>";
    }

    void placeLabel(const Use& use, Parameters& values, const std::string& text) {
        const std::string family = take(values, "font", kLabelFont);
        double size = takeNumber(values, "size", 24);
        TextShape shape = shapeText(text, family, size);
        const double room = takeNumber(values, "fit", shape.width + 1);
        // A label that is too wide is shaped again at a smaller size: 200 wide with a fit of 150
        // takes size 24 down to 18. Without "fit" the room exceeds the width, so nothing shrinks.
        if (shape.width > room) shape = shapeText(text, family, size *= room / shape.width);

        // An anchor of 0 starts the text at x, 0.5 centres it and 1 ends it there.
        const double left = -shape.width * takeNumber(values, "anchor", 0.5);
        const double outline = takeNumber(values, "outline", size / 10);
        const std::string transform = takePlacement(values) + " translate(" + formatNumber(left) + ")";
        // Attributes left in values win over these. The stroke is twice the outline because it
        // straddles the edge and the fill, painted after it, covers the inner half: size 24 gives
        // an outline of 2.4 and a stroke of 4.8.
        values.insert({{"d", shape.path},
                       {"transform", transform},
                       {"fill", "#fff"},
                       {"stroke", kLabelOutline},
                       {"stroke-width", formatNumber(2 * outline)},
                       {"stroke-linejoin", "round"},
                       {"paint-order", "stroke"}});
        openElement(use, "path", values);
        m_body += "</path>";
    }

    // Turns a value such as "down(#fff #000)" into a reference to a gradient. The whole text is
    // the key, so equal values share one definition; other values come back unchanged.
    std::string resolveGradient(const std::string& value) {
        for (const GradientKind& kind : kGradientKinds) {
            if (!value.starts_with(kind.opening) || !value.ends_with(')')) continue;
            const auto [entry, isNew] = m_ids.emplace(value, "g" + std::to_string(m_ids.size()));
            const size_t start = kind.opening.size();
            if (isNew) defineGradient(kind, entry->second, words(value.substr(start, value.size() - start - 1)));
            return "url(#" + entry->second + ")";
        }
        return value;
    }

    void defineGradient(const GradientKind& kind, const std::string& id, const std::vector<std::string>& stops) {
        // Also keeps the division by size - 1 below from dividing by zero.
        if (stops.size() < 2) throw std::invalid_argument("a gradient needs two colours");
        const std::string element(kind.element);
        m_definitions += "<" + element + " id=\"" + id + "\"" + std::string(kind.direction) + ">";
        for (size_t index = 0; index < stops.size(); ++index) {
            const std::vector<std::string> stop = split(stops[index], '@');
            // Called only for its check, as the result is dropped.
            parseColour(stop[0]);
            const double even = static_cast<double>(index) / static_cast<double>(stops.size() - 1);
            m_definitions += "<stop offset=\"" + (stop.size() > 1 ? stop[1] : formatNumber(even)) + "\" stop-color=\"" +
                             stop[0] + "\"/>";
        }
        m_definitions += "</" + element + ">";
    }

    const Templates& m_templates;
    const Picture& m_picture;
    std::string m_body;
    // Kept apart from the body because a gradient is found while openElement is halfway through
    // writing a tag.
    std::string m_definitions;
    std::map<std::string, std::string> m_ids;  ///< of the emoji and gradients defined so far
    int m_uses = 0;
};

}  // namespace

// Each call starts a new Expander, so the numbering of ids begins at 0 for each picture.
std::string expandSvg(const Templates& templates, const Picture& picture) {
    return Expander(templates, picture).document();
}

}  // namespace pack
