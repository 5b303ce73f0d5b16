/*
 * Plays movements on a skeleton and draws its bones. update() advances the time, has applyPose()
 * work out the joints, then raises frame events and ends the pass when it is over. draw() uses the
 * transforms and opacities left by the last applyPose(). m_joints runs parallel to the bones of
 * the shared data, so one index serves both. m_movement points into that data, which m_data keeps
 * alive.
 */
#include "Skeleton/Armature.h"

#include "Core/Log.h"
#include "Render/Renderer.h"
#include "Skeleton/SkeletonData.h"
#include "Skeleton/SkeletonLibrary.h"

namespace engine {
namespace {

/// Frame times are summed in floating point; this keeps a moment that falls on a frame from slipping to the next.
constexpr double kSlack = 1e-4;

// Gives the first pose at amount 0 and the second at 1. Rotation takes the shorter way: from 350
// to 10 the difference 340 becomes -20, so amount 0.25 gives 10 - 20 * 0.75 = -5.
Pose mix(const Pose& from, Pose to, float amount) {
    for (size_t channel = 0; channel < Pose::kChannels; ++channel) {
        float way = from.values[channel] - to.values[channel];
        if (channel == Pose::Rotation) way = std::remainder(way, 360.0F);
        to.values[channel] += way * (1 - amount);
    }
    return to;
}

}  // namespace

void Bone::setDisplay(Node* display) {
    if (m_display) m_display->removeFromParent();
    m_display = addChild(display);
}

struct Armature::Joint {
    Pose pose;
    // The pose shown when play() was last called.
    Pose blendedFrom;
    Affine transform;  ///< to the armature's space
    float alpha = 1;   ///< its ancestors' included
    // Made on demand by getBone() and owned by the armature as a child.
    Weak<Bone> handle;
};

Armature* Armature::create(std::string_view name) {
    std::shared_ptr<const SkeletonData> data = SkeletonLibrary::instance().load(name);
    return data ? make<Armature>(std::string(name), std::move(data)) : nullptr;
}

// The joints are sized from m_data, because the parameter has been moved from by then; this relies
// on m_data being declared before m_joints.
Armature::Armature(std::string name, std::shared_ptr<const SkeletonData> data)
    : m_name(std::move(name)), m_data(std::move(data)), m_joints(m_data->bones.size()) {
    setContentSize(m_data->size);
    applyPose();
}

Armature::~Armature() = default;

bool Armature::hasMovement(std::string_view movement) const {
    return m_data->findMovement(movement) != nullptr;
}

float Armature::getMovementSeconds(std::string_view movement) const {
    const Movement* found = m_data->findMovement(movement);
    return found ? found->seconds : 0;
}

bool Armature::play(std::string_view movement, const PlayOptions& options) {
    const Movement* next = m_data->findMovement(movement);
    if (!next) {
        logError("skeleton %s has no movement %s", m_name.c_str(), std::string(movement).c_str());
        return false;
    }
    // The first movement has nothing to blend from. A blend of 0.5 into a movement of 0.3 seconds
    // is cut to 0.3.
    m_blendSeconds = m_movement ? std::min(options.blendSeconds.value_or(next->blendSeconds), next->seconds) : 0;
    // Taken before applyPose() overwrites the poses. During a blend this is the mixed pose, so the
    // figure does not jump.
    for (Joint& joint : m_joints) joint.blendedFrom = joint.pose;
    m_movement = next;
    // A movement of 1 second asked to last 2 gets the factor 2, by which update() divides the time
    // step.
    m_stretch = options.seconds && *options.seconds > 0 ? *options.seconds / next->seconds : 1;
    m_loops = options.loop.value_or(next->loops);
    m_time = 0;
    m_nextEvent = 0;
    m_playing = true;
    m_held = false;
    applyPose();
    return true;
}

std::string_view Armature::getMovement() const {
    return m_movement ? m_movement->name : std::string_view();
}

void Armature::onMovementEvent(std::function<void(Event, std::string_view)> callback) {
    m_onMovementEvent = std::move(callback);
}

void Armature::onFrameEvent(std::function<void(std::string_view)> callback) {
    m_onFrameEvent = std::move(callback);
}

std::optional<size_t> Armature::findBone(std::string_view name) const {
    const auto found = std::ranges::find(m_data->bones, name, &BoneData::name);
    if (found == m_data->bones.end()) return std::nullopt;
    return found - m_data->bones.begin();
}

Bone* Armature::getBone(std::string_view name) {
    const std::optional<size_t> index = findBone(name);
    if (!index) return nullptr;
    Weak<Bone>& handle = m_joints[*index].handle;
    if (!handle) handle = addChild(make<Bone>());
    return handle;
}

std::optional<Affine> Armature::getBoneTransform(std::string_view name) const {
    const std::optional<size_t> index = findBone(name);
    return index ? std::optional(m_joints[*index].transform) : std::nullopt;
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    if (!m_playing || m_held || !(m_speed > 0)) return;
    // A call-back may remove the armature; this keeps it alive until the end of the update.
    const Ref<Armature> alive = this;
    m_time += dt * m_speed / m_stretch;
    applyPose();
    raiseFrameEvents();
    if (m_playing && m_time + kSlack >= m_movement->seconds) finishPass();
}

// Reads the members afresh at each turn, since a call-back may have stopped or replaced the movement.
void Armature::raiseFrameEvents() {
    // Just after play() the time is 0, and events at 0 wait for the next update. Otherwise a
    // call-back that restarts the movement at such an event would loop for ever.
    while (m_playing && m_time > 0 && m_nextEvent < m_movement->events.size() &&
           m_movement->events[m_nextEvent].time <= m_time + kSlack) {
        // Counted before the call, since a play() in the call-back resets the index.
        const std::string& event = m_movement->events[m_nextEvent++].name;
        if (const auto callback = m_onFrameEvent) callback(event);
    }
}

void Armature::finishPass() {
    if (m_loops) {
        // Time 2.3 in a movement of 1 second wraps to 0.3, with a single LoopCompleted. The slack
        // may end a pass slightly early, hence the lower limit of 0.
        m_time = std::fmod(std::max(0.0, m_time - m_movement->seconds), m_movement->seconds);
        m_nextEvent = 0;
        // Without this, the next pass would blend from the old pose again.
        m_blendSeconds = 0;
        applyPose();
    } else {
        // Cleared before the call-back, so that a play() in it takes effect.
        m_playing = false;
    }
    const auto callback = m_onMovementEvent;  // it may replace itself
    if (callback) callback(m_loops ? Event::LoopCompleted : Event::Completed, m_movement->name);
}

void Armature::applyPose() {
    // Channels without a track in this movement return to rest.
    for (size_t index = 0; index < m_joints.size(); ++index) m_joints[index].pose = m_data->bones[index].rest;
    if (m_movement) {
        for (const Track& track : m_movement->tracks)
            m_joints[track.bone].pose.values[track.channel] = track.valueAt(static_cast<float>(m_time));
    }
    // Parents come before their children in the list, so one pass finds each parent's transform
    // already finished.
    for (size_t index = 0; index < m_joints.size(); ++index) {
        Joint& joint = m_joints[index];
        if (m_time < m_blendSeconds)
            joint.pose = mix(joint.blendedFrom, joint.pose, static_cast<float>(m_time) / m_blendSeconds);
        joint.transform = joint.pose.transform();
        // An ease that overshoots can carry the opacity outside the range.
        joint.alpha = std::clamp(joint.pose.values[Pose::Alpha], 0.0F, 1.0F);
        if (const int parent = m_data->bones[index].parent; parent != BoneData::kNoParent) {
            joint.transform = m_joints[parent].transform * joint.transform;
            joint.alpha *= m_joints[parent].alpha;
        }
    }
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
    for (const size_t index : m_data->drawOrder) {
        const Joint& joint = m_joints[index];
        const BoneData& bone = m_data->bones[index];
        DrawState placed{state.transform * joint.transform, state.tint, state.grey};
        // A tint of 200 on a joint at 0.5 gives 100.
        placed.tint.a = static_cast<uint8_t>(std::lround(state.tint.a * joint.alpha));
        if (placed.tint.a == 0) continue;
        if (Node* display = joint.handle ? joint.handle->getDisplay() : nullptr)
            display->visit(renderer, placed);
        else if (bone.picture)
            renderer.drawPicture(placed, bone.picture, bone.area, bone.blend);
    }
}

}  // namespace engine
