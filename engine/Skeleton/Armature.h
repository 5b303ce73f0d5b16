#pragma once

#include "Scene/Node.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Movement;
struct SkeletonData;

/// A handle on one bone of an armature, which owns it.
class Bone : public Node {
public:
    /// Shows a node, children and all, in place of the bone's own picture, with its anchor on the bone.
    void setDisplay(Node* display);
    Node* getDisplay() const { return m_display; }

    /// The armature draws its bones itself, each at its turn.
    void visit(Renderer&, const DrawState&) override {}

private:
    Weak<Node> m_display;
};

/// What is left out is as the file has it.
struct PlayOptions {
    std::optional<bool> loop;
    std::optional<float> blendSeconds;  ///< the cross-fade from the pose being shown
    std::optional<float> seconds;       ///< stretches the movement to this length
};

/// A skeleton that plays movements. Its position is the skeleton's origin: a figure's feet, an effect's centre.
/// Colour, opacity and grey apply to all bones.
class Armature : public Node {
public:
    enum class Event { Completed, LoopCompleted };

    /// Loads the skeleton when need be. Null, with an error line, when that fails.
    static Armature* create(std::string_view name);
    Armature(std::string name, std::shared_ptr<const SkeletonData> data);
    ~Armature() override;

    const std::string& getName() const { return m_name; }

    bool hasMovement(std::string_view movement) const;
    /// At normal speed; 0 for an unknown movement.
    float getMovementSeconds(std::string_view movement) const;

    /// Starts from the beginning and ends a pause. An unknown movement gives false and an error line, and changes
    /// nothing.
    bool play(std::string_view movement, const PlayOptions& options = {});
    /// The movement last started, also once it has ended; "" before the first.
    std::string_view getMovement() const;
    /// False once a one-shot has ended or after stopMovement(). A paused movement still counts as playing.
    bool isPlaying() const { return m_playing; }

    /// Holds the pose until the next play(), without an event.
    void stopMovement() { m_playing = false; }
    void pauseMovement() { m_held = true; }
    void resumeMovement() { m_held = false; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }

    // The call-backs may play another movement or remove the armature.
    void onMovementEvent(std::function<void(Event, std::string_view movement)> callback);
    void onFrameEvent(std::function<void(std::string_view event)> callback);

    /// Null when the skeleton has no such bone.
    Bone* getBone(std::string_view name);
    /// From the bone's space to the armature's in the current pose; nothing for an unknown bone.
    std::optional<Affine> getBoneTransform(std::string_view name) const;

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Joint;

    std::optional<size_t> findBone(std::string_view name) const;
    void raiseFrameEvents();
    void finishPass();
    void applyPose();

    std::string m_name;
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Joint> m_joints;
    std::function<void(Event, std::string_view)> m_onMovementEvent;
    std::function<void(std::string_view)> m_onFrameEvent;

    const Movement* m_movement = nullptr;
    double m_time = 0;
    float m_speed = 1;
    float m_stretch = 1;
    float m_blendSeconds = 0;
    size_t m_nextEvent = 0;
    bool m_loops = false;
    bool m_playing = false;
    bool m_held = false;
};

}  // namespace engine
