/*
 * Loads the SVG templates, fingerprints the pictures made from them and paints those pictures. The
 * constructor reads each template, blanks its comments and notes which other templates it places.
 * The fingerprint follows these notes downwards to take in the text of each template involved,
 * while painting expands the template to plain SVG and draws that on a canvas.
 */
#include "tools/pack/Templates.h"

#include "tools/pack/SvgExpander.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

constexpr int kDeepestNesting = 12;

/// Keeps the line breaks, so that line numbers stay true.
std::string withoutComments(std::string text) {
    // Blanking instead of cutting keeps every position in the text as well. A comment without an
    // end is left as it is.
    for (size_t at = text.find("<!--"); at != std::string::npos; at = text.find("<!--", at)) {
        const size_t end = text.find("-->", at);
        if (end == std::string::npos) break;
        for (; at < end + 3; ++at)
            if (text[at] != '\n') text[at] = ' ';
    }
    return text;
}

// Lists each name once, in the order of first use. Comments must be blanked before, or a template
// named only in a comment would count as a part.
std::vector<std::string> partsOf(const std::string& text) {
    constexpr std::string_view kMark = "template=\"";
    std::vector<std::string> parts;
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at)) {
        at += kMark.size();
        std::string name = text.substr(at, text.find('"', at) - at);
        if (std::find(parts.begin(), parts.end(), name) == parts.end()) parts.push_back(std::move(name));
    }
    return parts;
}

}  // namespace

// For "64" the first and last side are the same element, which gives the square. Sides are rounded
// up, so "120.5x80" sets w to 121 and h to 80. A refused size leaves the parameters unchanged.
void Picture::setSize(std::string_view size) {
    const std::vector<std::string> sides = split(size, 'x');
    const std::optional<float> width = parseNumber(sides.front()), height = parseNumber(sides.back());
    if (sides.size() > 2 || !width || !height)
        throw SourceError(place, "'" + std::string(size) + "' is not a size such as 120x80");
    parameters["w"] = formatNumber(std::ceil(*width));
    parameters["h"] = formatNumber(std::ceil(*height));
}

Templates::Templates(const fs::path& content) {
    for (const fs::path& file : listFiles(content / "art" / "templates", ".svg", Depth::Tree)) {
        const std::string text = withoutComments(readFile(file));
        // The key is the bare file name, so files in different subfolders must not share one.
        const auto [other, isNew] = m_templates.emplace(file.stem().string(), Template{file, text, partsOf(text)});
        if (!isNew) throw SourceError({file}, "has the same name as " + other->second.file.string());
    }
}

const Templates::Template& Templates::find(const std::string& name, const Place& user) const {
    const auto found = m_templates.find(name);
    if (found == m_templates.end()) throw SourceError(user, "there is no template '" + name + "'");
    return found->second;
}

void Templates::fingerprint(const Picture& picture, Fingerprint& into) const {
    // The painting code is not part of the sum; changing this text gives every picture a new
    // fingerprint.
    into.add("painter 1");
    for (const auto& [name, value] : picture.parameters) into.add(name).add(value);
    addSources(picture.templateName, picture.place, into, 0);
}

// Adds the text of the template, then goes down into its parts. Templates that place each other
// would recurse without end, so the depth is limited: the first template has depth 0, and depth 13
// throws.
void Templates::addSources(const std::string& name, const Place& user, Fingerprint& into, int depth) const {
    if (depth > kDeepestNesting) throw SourceError(user, "the template '" + name + "' contains itself");
    const Template& source = find(name, user);
    into.add(source.text);
    // A problem with a part is reported at the first line where this template has its name in
    // quotes.
    for (const std::string& part : source.parts)
        addSources(part, {source.file, lineAt(source.text, source.text.find('"' + part + '"'))}, into, depth + 1);
}

Canvas Templates::paint(const Picture& picture) const {
    try {
        // std::stoi reports text that it cannot read as a std::logic_error, which the handler
        // below turns into an error at the place of the picture.
        Canvas canvas(std::stoi(picture.parameters.at("w")), std::stoi(picture.parameters.at("h")));
        canvas.drawSvg(expandSvg(*this, picture));
        return canvas;
    } catch (const std::logic_error& error) {
        throw SourceError(picture.place, "template '" + picture.templateName + "': " + error.what());
    }
}

}  // namespace pack
