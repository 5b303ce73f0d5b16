#pragma once

#include "tools/pack/Templates.h"

namespace pack {

/// A skeleton as its sources describe it, before its pictures are painted.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1;
        int picture = -1;
        std::map<std::string, float> rest;  ///< channel or "z" -> value, where the source gives one
        float pivotX = 0.5F, pivotY = 0.5F;
        bool additive = false;
    };
    struct Key {
        float time = 0;  ///< in seconds
        float value = 0;
        std::string ease;
    };
    struct Movement {
        std::string name;
        float seconds = 0;
        float blend = 0;
        bool loops = false;
        std::map<std::pair<int, std::string>, std::vector<Key>> tracks;  ///< by bone and channel
        std::multimap<float, std::string> events;
    };

    float width = 0, height = 0;
    std::vector<Picture> pictures;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

/// The rig files under skeletons/rigs/, by file name without extension.
class RigSources {
public:
    struct Line {
        Place place;
        std::vector<std::string> words;
    };

    RigSources(const fs::path& content, const Templates& templates);

    /// Throws SourceError at `user` for an unknown name.
    const std::vector<Line>& lines(const std::string& name, const Place& user) const;
    /// Adds the rig's text, and that of every rig and template it may use.
    void fingerprint(const std::string& name, const Place& user, Fingerprint& into) const;

private:
    struct Source {
        std::vector<Line> lines;
        std::vector<Line> includes;
        std::string digest;
    };

    const Source& find(const std::string& name, const Place& user) const;
    void addSources(const std::string& name, const Place& user, Fingerprint& into, int depth) const;

    std::map<std::string, Source> m_sources;
};

/// Runs a rig's lines with the given parameters; throws SourceError.
Rig buildRig(const RigSources& sources, const std::string& name, const Parameters& given, const Place& user);

}  // namespace pack
