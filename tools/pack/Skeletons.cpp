/*
 * Turns the skeleton manifests into jobs that each write a JSON description and a skin PNG. The
 * manifest lines of one name become the layers of one skeleton: buildLayer builds each line's rig
 * under a new root bone, mergeLayers joins them, paintSkin draws the pictures, and
 * describeSkeleton writes the result. Bones name their parent and picture by index, so whatever
 * inserts into or joins these lists has to shift the numbers. Planning reads the sources and
 * computes fingerprints; the rigs are built when a job runs.
 */
#include "Core/RapidJson.h"
#include "tools/pack/Rig.h"
#include "tools/pack/Steps.h"

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

enum Column { kName, kRig, kColours, kGlyph, kFirstOption };

/// Further apart than the z values within any rig.
constexpr float kLayerDepth = 1000;

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

/// One manifest line's rig, under a root bone that places it and shows it only in its own movements.
Rig buildLayer(const RigSources& sources, const Row& row) {
    Parameters given;
    addColours(given, row, kColours);
    // An empty cell is left out so that the rig's own default applies.
    if (!row.cell(kGlyph).empty()) given["glyph"] = row.cell(kGlyph);
    addOptions(given, row, kFirstOption);
    // These options belong to the layer and are taken before the rest goes to buildRig, which
    // rejects parameters the rig does not declare.
    const std::string renamed = take(given, "as", "");
    const float x = takeNumber(given, "x", 0), y = takeNumber(given, "y", 0), scale = takeNumber(given, "scale", 1);

    Rig rig = buildRig(sources, row.cell(kRig), given, row.place);
    rig.width *= scale;
    rig.height *= scale;
    // The root goes in at index 0, so each bone moves up by one: parent 3 becomes 4, and -1
    // becomes 0, the root.
    for (Rig::Bone& bone : rig.bones) ++bone.parent;
    rig.bones.insert(rig.bones.begin(), {"", -1, -1, {{"x", x}, {"y", y}, {"sx", scale}, {"sy", scale}}});

    const std::vector<std::string> names = words(renamed);
    if (names.size() > rig.movements.size()) throw SourceError(row.place, "'as' names more movements than the rig has");
    for (size_t index = 0; index < names.size(); ++index) rig.movements[index].name = names[index];
    for (Rig::Movement& movement : rig.movements) {
        // The root gets full alpha from the start of each movement, which mergeLayers relies on
        // when it hides a layer at rest. The bones of the other tracks shift by one, like the
        // parents.
        decltype(movement.tracks) tracks = {{{0, "alpha"}, {{0, 1, "step"}}}};
        for (auto& [target, keys] : movement.tracks) tracks[{target.first + 1, target.second}] = std::move(keys);
        movement.tracks = std::move(tracks);
    }
    return rig;
}

/// Repeats a loop, stretched a little if need be, so that whole passes fill `seconds`.
void fill(Rig::Movement& loop, float seconds) {
    // A loop of 3 seconds in 10 gives 3.33, so 3 passes of 3.33 seconds each; a key at 1.5 in the
    // second pass lands at (1 + 0.5) * 10 / 3 = 5.
    const int passes = std::max(1, static_cast<int>(std::lround(seconds / loop.seconds)));
    const auto timeIn = [&](int pass, float time) { return (pass + time / loop.seconds) * seconds / passes; };
    for (auto& [target, keys] : loop.tracks) {
        std::vector<Rig::Key> repeated;
        for (int pass = 0; pass < passes; ++pass) {
            // Each pass gets a key at its very start, even if the track's first one comes later.
            // front() needs a track with at least one key, which addTrack and buildLayer ensure.
            repeated.push_back({timeIn(pass, 0), keys.front().value, "step"});
            for (const Rig::Key& key : keys) repeated.push_back({timeIn(pass, key.time), key.value, key.ease});
        }
        keys = std::move(repeated);
    }
    // exchange empties the events first, so the loop does not walk over the ones it adds.
    for (const auto& [time, name] : std::exchange(loop.events, {})) {
        for (int pass = 0; pass < passes; ++pass) loop.events.emplace(timeIn(pass, time), name);
    }
}

/// Later layers lie on top. Movements of one name play together, for as long as the longest, and loop if all do.
Rig mergeLayers(std::vector<Rig> layers) {
    Rig whole;
    std::map<std::string, Rig::Movement> movements;
    // A first pass over the layers settles the lengths, since fill needs the final one.
    for (const Rig& layer : layers) {
        for (const Rig::Movement& part : layer.movements) {
            // loops starts as true so that a single part that does not loop can clear it.
            Rig::Movement& merged =
                movements.try_emplace(part.name, Rig::Movement{part.name, 0, 0, true}).first->second;
            merged.seconds = std::max(merged.seconds, part.seconds);
            merged.blend = std::max(merged.blend, part.blend);
            merged.loops = merged.loops && part.loops;
        }
    }
    float depth = 0;
    for (Rig& layer : layers) {
        const int firstBone = static_cast<int>(whole.bones.size());
        // A layer that lacks some movement is hidden at rest, and only its own movements bring it
        // back through their alpha track. Index 0 is the root from buildLayer.
        if (layer.movements.size() < movements.size()) layer.bones[0].rest["alpha"] = 0;
        for (Rig::Bone& bone : layer.bones) {
            // After a first layer of 5 bones, parent 0 becomes 5; a root keeps its -1.
            if (bone.parent >= 0) bone.parent += firstBone;
            // Has to happen before this layer's pictures are appended below, or the offset would
            // be too large.
            if (bone.picture >= 0) bone.picture += static_cast<int>(whole.pictures.size());
            // A bone without a z starts from 0; in the third layer, 2000 is added.
            bone.rest["z"] += depth;
            whole.bones.push_back(std::move(bone));
        }
        for (Rig::Movement& part : layer.movements) {
            Rig::Movement& merged = movements[part.name];
            if (part.loops && part.seconds < merged.seconds) fill(part, merged.seconds);
            for (auto& [target, keys] : part.tracks)
                merged.tracks[{target.first + firstBone, target.second}] = std::move(keys);
            merged.events.merge(part.events);
        }
        whole.pictures.insert(whole.pictures.end(), layer.pictures.begin(), layer.pictures.end());
        whole.width = std::max(whole.width, layer.width);
        whole.height = std::max(whole.height, layer.height);
        depth += kLayerDepth;
    }
    // The map yields the movements sorted by name.
    for (auto& [name, movement] : movements) whole.movements.push_back(std::move(movement));
    return whole;
}

void writeNumber(Writer& json, double value) {
    const std::string text = formatNumber(value);
    // RawValue writes the text as it is, so formatNumber has to give a valid JSON number.
    json.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

template <class T>
void writeNumbers(Writer& json, const char* name, std::initializer_list<T> values) {
    json.Key(name);
    json.StartArray();
    for (const T value : values) writeNumber(json, value);
    json.EndArray();
}

void writeField(Writer& json, const std::string& name, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    json.Key(name.c_str());
    // bool is tested first because it is an arithmetic type too.
    if constexpr (std::is_same_v<T, bool>)
        json.Bool(value);
    else if constexpr (std::is_arithmetic_v<T>)
        writeNumber(json, value);
    else
        json.String(value.c_str());
}

void writeList(Writer& json, const char* name, const auto& items, const auto& writeItem) {
    json.Key(name);
    json.StartArray();
    for (const auto& item : items) writeItem(item);
    json.EndArray();
}

void writeBone(Writer& json, const Rig::Bone& bone, const std::vector<Area>& areas) {
    json.StartObject();
    writeField(json, "name", bone.name);
    if (bone.parent >= 0) writeField(json, "parent", bone.parent);
    for (const auto& [channel, value] : bone.rest) writeField(json, channel, value);
    if (bone.picture >= 0) {
        const Area& area = areas[bone.picture];
        writeNumbers(json, "picture", {area.x, area.y, area.width, area.height});
        writeNumbers(json, "pivot", {bone.pivotX, bone.pivotY});
    }
    if (bone.additive) writeField(json, "add", true);
    json.EndObject();
}

void writeMovement(Writer& json, const Rig::Movement& movement) {
    json.StartObject();
    writeField(json, "name", movement.name);
    writeField(json, "seconds", movement.seconds);
    writeField(json, "blend", movement.blend);
    writeField(json, "loop", movement.loops);
    writeList(json, "tracks", movement.tracks, [&](const auto& track) {
        json.StartObject();
        writeField(json, "bone", track.first.first);
        writeField(json, "channel", track.first.second);
        writeList(json, "keys", track.second, [&](const Rig::Key& key) {
            json.StartArray();
            writeNumber(json, key.time);
            writeNumber(json, key.value);
            json.String(key.ease.c_str());
            json.EndArray();
        });
        json.EndObject();
    });
    writeList(json, "events", movement.events, [&](const auto& event) {
        json.StartArray();
        writeNumber(json, event.first);
        json.String(event.second.c_str());
        json.EndArray();
    });
    json.EndObject();
}

std::string describeSkeleton(const Rig& rig, const std::string& texture, const std::vector<Area>& areas) {
    rapidjson::StringBuffer text;
    Writer json(text);
    json.StartObject();
    writeField(json, "texture", texture);
    writeNumbers(json, "size", {rig.width, rig.height});
    writeList(json, "bones", rig.bones, [&](const Rig::Bone& bone) { writeBone(json, bone, areas); });
    writeList(json, "movements", rig.movements, [&](const Rig::Movement& movement) { writeMovement(json, movement); });
    json.EndObject();
    return text.GetString();
}

/// Layers often ask for the same picture; it is painted once.
Atlas paintSkin(const Templates& templates, const std::vector<Picture>& pictures) {
    std::map<std::pair<std::string, Parameters>, size_t> painted;
    std::vector<Canvas> canvases;
    std::vector<size_t> canvasOf;
    for (const Picture& picture : pictures) {
        // Pictures A, B, A give two canvases and a canvasOf of 0, 1, 0, which is spread out below
        // into three areas, so that a bone's picture index fits the areas too.
        const auto [entry, isNew] = painted.try_emplace({picture.templateName, picture.parameters}, canvases.size());
        if (isNew) canvases.push_back(templates.paint(picture));
        canvasOf.push_back(entry->second);
    }
    Atlas atlas = packAtlas(canvases);
    std::vector<Area> areas;
    areas.reserve(canvasOf.size());
    for (const size_t canvas : canvasOf) areas.push_back(atlas.areas[canvas]);
    return {std::move(atlas.canvas), std::move(areas)};
}

struct Sources {
    explicit Sources(const fs::path& content) : templates(content), rigs(content, templates) {}

    // Has to stand before rigs: members are built in this order, and rigs reads the templates.
    Templates templates;
    RigSources rigs;
};

Job skeletonJob(const std::shared_ptr<const Sources>& sources, const std::vector<Row>& rows) {
    Fingerprint fingerprint("skeleton 1");
    // add returns the fingerprint itself, so the row's text goes in before its rig's sources.
    // Unknown rigs and include cycles already fail here, at planning.
    for (const Row& row : rows)
        sources->rigs.fingerprint(row.required(kRig, "rig"), row.place, fingerprint.add(row.text));
    const std::string name = rows.front().required(kName, "name");
    const std::string file = name + ".ExportJson", texture = name + "_skin.png";
    // The job runs later and perhaps on another thread, so it copies the rows and shares the
    // sources.
    return {rows.front().place, {file, texture}, fingerprint, [=](const fs::path& folder) {
                std::vector<Rig> layers;
                layers.reserve(rows.size());
                for (const Row& row : rows) layers.push_back(buildLayer(sources->rigs, row));
                const Rig rig = mergeLayers(std::move(layers));
                const Atlas skin = paintSkin(sources->templates, rig.pictures);
                skin.canvas.save(folder / texture);
                writeFile(folder / file, describeSkeleton(rig, texture, skin.areas));
            }};
}

}  // namespace

void planSkeletons(const fs::path& content, Plan& plan) {
    const auto sources = std::make_shared<const Sources>(content);
    // Each name is planned in its own attempt, so a mistake in one does not hide those in the
    // next.
    for (const std::vector<Row>& rows : groupByName(readManifests(content / "skeletons")))
        plan.attempt([&] { plan.add(skeletonJob(sources, rows)); });
}

}  // namespace pack
