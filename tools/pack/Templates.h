#pragma once

#include "tools/pack/Canvas.h"
#include "tools/pack/Expression.h"
#include "tools/pack/Plan.h"

namespace pack {

/// A picture to paint: a template, and the parameters it is given (at least w and h).
struct Picture {
    Place place;
    std::string templateName;
    Parameters parameters;

    /// Sets w and h from "120x80", or "64" for a square; throws SourceError.
    void setSize(std::string_view size);
};

/// The SVG templates under art/templates/, by file name without extension.
class Templates {
public:
    struct Template {
        fs::path file;
        std::string text;
        std::vector<std::string> parts;  ///< the templates it places
    };

    explicit Templates(const fs::path& content);

    /// Throws SourceError at `user` for an unknown name.
    const Template& find(const std::string& name, const Place& user) const;
    /// Adds all that decides the look of the picture.
    void fingerprint(const Picture& picture, Fingerprint& into) const;
    Canvas paint(const Picture& picture) const;

private:
    void addSources(const std::string& name, const Place& user, Fingerprint& into, int depth) const;

    std::map<std::string, Template> m_templates;
};

}  // namespace pack
