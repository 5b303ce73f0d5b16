/*
 * Keeps one shared skeleton per bare name, so loading, asking and unloading meet at the same entry
 * however the file is spelled.
 */
#include "Skeleton/SkeletonLibrary.h"

#include "Skeleton/SkeletonData.h"

#include <filesystem>

namespace engine {
namespace {

std::string skeletonName(std::string_view file) {
    return std::filesystem::path(file).stem();
}

}  // namespace

SkeletonLibrary& SkeletonLibrary::instance() {
    static SkeletonLibrary library;
    return library;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::load(std::string_view file) {
    const std::string name = skeletonName(file);
    if (const auto loaded = m_skeletons.find(name); loaded != m_skeletons.end()) return loaded->second;
    // A bare name equals its own stem: "hero" reads "hero.ExportJson", while "ui/hero.json" is
    // read as given. A failure isn't stored, so the next call tries again.
    auto data = SkeletonData::read(name == file ? name + ".ExportJson" : std::string(file));
    if (data) m_skeletons[name] = data;
    return data;
}

bool SkeletonLibrary::isLoaded(std::string_view file) const {
    return m_skeletons.contains(skeletonName(file));
}

void SkeletonLibrary::unload(std::string_view file) {
    m_skeletons.erase(skeletonName(file));
}

}  // namespace engine
