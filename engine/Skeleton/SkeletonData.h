#pragma once

#include "Render/Blend.h"
#include "Render/Picture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A bone's place in its parent's space.
struct Pose {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, kChannels };

    std::array<float, kChannels> values{0, 0, 0, 1, 1, 1};

    Affine transform() const {
        return Affine::place({values[X], values[Y]}, {values[ScaleX], values[ScaleY]}, values[Rotation]);
    }
};

struct BoneData {
    static constexpr int kNoParent = -1;

    std::string name;
    int parent = kNoParent;  ///< always an earlier bone
    Pose rest;
    Picture picture;  ///< may be empty
    Rect area;        ///< of the picture, in the bone's space
    Blend blend = Blend::Normal;
};

/// How one channel of one bone changes over a movement.
struct Track {
    /// How a key's value is approached from the key before.
    enum class Ease { Linear, Smooth, In, Out, Back, Step };
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;
    };

    size_t bone = 0;
    Pose::Channel channel = Pose::X;
    std::vector<Key> keys;  ///< by time, never empty

    float valueAt(float time) const;
};

struct Movement {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float seconds = 1;
    float blendSeconds = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< by time
};

/// What the armatures of one file share. The file's format is in docs/content.md.
struct SkeletonData {
    Size size;
    std::vector<BoneData> bones;
    std::vector<size_t> drawOrder;
    std::vector<Movement> movements;

    /// Null, with an error line, for a missing or damaged file.
    static std::shared_ptr<const SkeletonData> read(std::string_view file);

    const Movement* findMovement(std::string_view name) const;
};

}  // namespace engine
