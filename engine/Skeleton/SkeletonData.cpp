/*
 * Reads skeletons from JSON and evaluates their tracks. SkeletonData::read() parses the file, and
 * small helpers check values as they are taken out. A failed check throws, which read() turns into
 * an error line and null, so no half-read skeleton gets out. Bones are read before movements,
 * because tracks refer to them by number. Track::valueAt() relies on what readTrack() has checked:
 * at least one key, in order of time.
 */
#include "Skeleton/SkeletonData.h"

#include "Core/Log.h"
#include "Core/RapidJson.h"
#include "Render/TextureCache.h"
#include "Services/Files.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

using Json = rapidjson::Value;

// choice() casts a name's position to Pose::Channel, so the order must match. The entries are
// literals, whose final null the member lookup needs.
constexpr std::array<std::string_view, Pose::kChannels> kChannelNames = {"x", "y", "rot", "sx", "sy", "alpha"};
// Must follow the order of Track::Ease for the same reason.
constexpr std::array<std::string_view, 6> kEaseNames = {"linear", "smooth", "in", "out", "back", "step"};
// Armature divides by the length, and its slack at the end of a pass must stay well below it.
constexpr float kShortestMovement = 0.001F;
constexpr double kLargestNumber = 1e6;

[[noreturn]] void fail(const char* problem) {
    throw std::invalid_argument(problem);
}

void require(bool condition, const char* problem) {
    if (!condition) fail(problem);
}

// Null for an absent member, whereas a value that is not an object throws.
const Json* find(const Json& object, const char* name) {
    require(object.IsObject(), "an object is expected");
    const auto found = object.FindMember(name);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

const Json& member(const Json& object, const char* name) {
    const Json* value = find(object, name);
    if (!value) throw std::invalid_argument(std::string(name) + " is missing");
    return *value;
}

// The least size covers the fixed indexes that callers read afterwards.
Json::ConstArray list(const Json& value, size_t least = 0) {
    require(value.IsArray() && value.Size() >= least, "a list is missing or too short");
    return value.GetArray();
}

float number(const Json& value) {
    require(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, "a number is expected");
    return value.GetFloat();
}

float numberOr(const Json& object, const char* name, float fallback) {
    const Json* value = find(object, name);
    return value ? number(*value) : fallback;
}

// Only a JSON true counts; 1 or "true" gives false.
bool flag(const Json& object, const char* name) {
    const Json* value = find(object, name);
    return value && value->IsTrue();
}

// The view points into the document, so whatever outlives it must be copied.
std::string_view text(const Json& value) {
    require(value.IsString(), "a text is expected");
    return {value.GetString(), value.GetStringLength()};
}

// The name "rot" is at position 2 and gives the channel with value 2.
template <class Enum, size_t Count>
Enum choice(const Json& value, const std::array<std::string_view, Count>& names) {
    const auto found = std::ranges::find(names, text(value));
    require(found != names.end(), "a channel or an ease is unknown");
    return static_cast<Enum>(found - names.begin());
}

// Counts the bones read so far. While bone 3 is being read only 0 to 2 pass, so parents precede
// their children and no cycle can form; Armature::applyPose() depends on this.
size_t boneIndex(const Json& value, const SkeletonData& data) {
    require(value.IsUint() && value.GetUint() < data.bones.size(), "a bone number is out of range");
    return value.GetUint();
}

Vec2 pair(const Json& value) {
    const auto numbers = list(value, 2);
    return {number(numbers[0]), number(numbers[1])};
}

BoneData readBone(const Json& json, const SkeletonData& data, const Picture& skin) {
    BoneData bone;
    bone.name = text(member(json, "name"));
    if (const Json* parent = find(json, "parent")) bone.parent = static_cast<int>(boneIndex(*parent, data));
    // An absent channel keeps its default.
    for (size_t channel = 0; channel < Pose::kChannels; ++channel)
        bone.rest.values[channel] = numberOr(json, kChannelNames[channel].data(), bone.rest.values[channel]);
    if (const Json* picture = find(json, "picture")) {
        const auto box = list(*picture, 4);
        const Rect area(number(box[0]), number(box[1]), number(box[2]), number(box[3]));
        // The skin may be one picture among others on a shared page.
        const Size bounds = skin.size();
        // Without a texture there are no bounds to check.
        require(!skin || (area.x >= 0 && area.y >= 0 && area.maxX() <= bounds.width && area.maxY() <= bounds.height),
                "a bone's picture lies outside the texture");
        bone.picture = skin.part(area);
        const Json* pivot = find(json, "pivot");
        // Places the picture so that its pivot, or else its centre, falls on the bone's origin.
        bone.area = {-bone.picture.size().at(pivot ? pair(*pivot) : kAnchorCenter), bone.picture.size()};
    }
    if (flag(json, "add")) bone.blend = Blend::Additive;
    return bone;
}

Track readTrack(const Json& json, const SkeletonData& data) {
    Track track{boneIndex(member(json, "bone"), data), choice<Pose::Channel>(member(json, "channel"), kChannelNames)};
    // One key at least, since valueAt() reads the first without a test.
    for (const Json& key : list(member(json, "keys"), 1)) {
        const auto fields = list(key, 3);
        track.keys.push_back({number(fields[0]), number(fields[1]), choice<Track::Ease>(fields[2], kEaseNames)});
    }
    // valueAt() uses a binary search. Equal times are allowed and make the value jump.
    require(std::ranges::is_sorted(track.keys, {}, &Track::Key::time), "keys are out of order");
    return track;
}

Movement readMovement(const Json& json, const SkeletonData& data) {
    Movement movement{std::string(text(member(json, "name"))), number(member(json, "seconds")),
                      numberOr(json, "blend", 0), flag(json, "loop")};
    require(movement.seconds >= kShortestMovement, "a movement has no length");
    for (const Json& track : list(member(json, "tracks"))) movement.tracks.push_back(readTrack(track, data));
    if (const Json* events = find(json, "events")) {
        for (const Json& event : list(*events))
            movement.events.push_back({number(list(event, 2)[0]), std::string(text(event[1]))});
    }
    // Armature walks the events with one rising index, so a late entry would hold back those after
    // it.
    require(std::ranges::is_sorted(movement.events, {}, &Movement::Event::time), "events are out of order");
    return movement;
}

SkeletonData readSkeleton(const Json& json, const Picture& skin) {
    SkeletonData data;
    const Vec2 size = pair(member(json, "size"));
    data.size = {size.x, size.y};
    std::vector<float> depths;
    for (const Json& bone : list(member(json, "bones"))) {
        data.bones.push_back(readBone(bone, data, skin));
        depths.push_back(numberOr(bone, "z", 0));
    }
    data.drawOrder.resize(depths.size());
    std::iota(data.drawOrder.begin(), data.drawOrder.end(), 0);
    // Lowest depth first, with ties in file order: depths 0, -1, 0 give the order 1, 0, 2.
    std::ranges::sort(data.drawOrder, {}, [&](size_t bone) { return std::pair(depths[bone], bone); });
    for (const Json& movement : list(member(json, "movements"))) data.movements.push_back(readMovement(movement, data));
    return data;
}

// Maps the share of time between two keys to the share of the change. At 0.5 "in" gives 0.25,
// "out" 0.75 and "back" about 1.09, past the target before it settles at 1. "step" gives 0, which
// holds the old value until the next key.
float eased(Track::Ease ease, float t) {
    constexpr float kOvershoot = 1.70158F;
    switch (ease) {
    case Track::Ease::Linear: return t;
    case Track::Ease::Smooth: return t * t * (3 - 2 * t);
    case Track::Ease::In: return t * t;
    case Track::Ease::Out: return t * (2 - t);
    case Track::Ease::Back: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Track::Ease::Step: break;
    }
    return 0;
}

}  // namespace

float Track::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key its value holds, and after the last key that one's.
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    // The ease is that of the key ahead. Between (0, 10) and (2, 30) with "in", time 1 gives the
    // share 0.5, eased to 0.25, and the value 15. The divisor is above 0, as the next key is later
    // than the time and the last one is not.
    return last.value + (next->value - last.value) * eased(next->ease, (time - last.time) / (next->time - last.time));
}

std::shared_ptr<const SkeletonData> SkeletonData::read(std::string_view file) {
    try {
        const std::optional<std::string> bytes = Files::instance().read(file);
        if (!bytes) fail("the file is missing");
        rapidjson::Document json;
        // The iterative parser does not recurse into nested values, so a deeply nested file cannot
        // use up the call stack.
        json.Parse<rapidjson::kParseIterativeFlag>(bytes->data(), bytes->size());
        require(!json.HasParseError(), "the file is not JSON");
        Picture skin;
        if (const Json* name = find(json, "texture")) {
            skin = TextureCache::instance().picture(fileBeside(file, text(*name)));
            if (!skin) return nullptr;  // the cache has logged it
        }
        return std::make_shared<const SkeletonData>(readSkeleton(json, skin));
    } catch (const std::invalid_argument& problem) {
        logError("skeleton %s: %s", std::string(file).c_str(), problem.what());
        return nullptr;
    }
}

// The pointer is good for as long as the skeleton data lives. Of two movements with one name, the
// first is found.
const Movement* SkeletonData::findMovement(std::string_view name) const {
    const auto found = std::ranges::find(movements, name, &Movement::name);
    return found == movements.end() ? nullptr : &*found;
}

}  // namespace engine
