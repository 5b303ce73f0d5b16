#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct SkeletonData;

/// The loaded skeletons. Each file holds one, named like the file without folder and extension; every operation takes
/// either that name or the file's. Main thread only.
class SkeletonLibrary {
public:
    static SkeletonLibrary& instance();

    /// Reads the file (for a bare name, NAME.ExportJson) unless the skeleton is loaded. Null, with an error line, for a
    /// missing or damaged one.
    std::shared_ptr<const SkeletonData> load(std::string_view file);
    bool isLoaded(std::string_view file) const;

    /// Live armatures keep what they use. The texture stays in its cache until the unused ones are dropped.
    void unload(std::string_view file);
    void clear() { m_skeletons.clear(); }

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> m_skeletons;
};

}  // namespace engine
