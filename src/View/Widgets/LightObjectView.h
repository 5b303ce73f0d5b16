#pragma once

#include <optional>

#include "Model/Protocol/BattleTypes.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/SpecialEffect.h"
#include "Widgets/Widget.h"

// Other values only label an effect.
enum class ELightType : int32_t {
    Plain = 0,
    DepthSorted = 2,  // takes its place among the battle's units by its position
    Kept = 11,        // stays until it is removed
    Beam = 12,        // stretched between two points
    Between = 13,     // a projectile that starts midway
};

// How an effect is shown. An effect with an action removes itself when that has played, unless it is Kept.
struct LightOptions {
    ELightType type = ELightType::Plain;
    std::string action = "Animation1";
    eCampType camp = eCampType::None;  // the enemy's effects are mirrored
    float seconds = 0;                 // its life, or a projectile's flight; 0 is the action's own length
    float rotation = 0;
    float scale = 1;
};

// A skeleton effect on any parent: a hit, a bullet, a glow. The factories give null without a parent or a name.
class LightObjectView : public Node {
public:
    LightObjectView(std::string_view name, const LightOptions& options);
    ~LightObjectView() override;

    static LightObjectView* CreateLightObject(Node* parent, std::string_view name, Vec2 position,
                                              const LightOptions& options = {});
    // The options' action is the stock effect's.
    static LightObjectView* CreateLightObject(SpecialEffect effect, Node* parent, Vec2 position,
                                              LightOptions options = {});
    // A stock effect that stays.
    static LightObjectView* Decorate(SpecialEffect effect, Node* parent, Vec2 position, float scale = 1);
    static LightObjectView* CreateMoveLightObject(Node* parent, std::string_view name, Vec2 from, Vec2 to,
                                                  const LightOptions& options);
    // A number that rides on an effect.
    static LightObjectView* CreateFloatText(Node* parent, Vec2 position, std::string_view fontFile, std::string text);

    ELightType getLightType() const { return m_type; }
    SkeletonView* getLightEffect() const { return m_effect; }
    // Shows a picture on a bone in place of its art, and returns it; null when either is missing.
    Node* ReplaceBoneSource(std::string_view image, std::string_view bone);
    void PauseAni(bool paused, bool keepColor = false);
    // Otherwise the skeleton's file is unloaded with the effect.
    void KeepFileLoaded() { m_keepsFile = true; }

    void update(float dt) override;

private:
    static LightObjectView* Add(Node* parent, std::string_view name, const LightOptions& options);

    Ref<SkeletonView> m_effect;
    ELightType m_type;
    bool m_keepsFile = false;
};

// An effect that plays once, and the one that lasts after it.
struct EffectPair {
    SpecialEffect once;
    SpecialEffect lasting;
};

// The burst and the glow of a prize of that quality: none below 2; from 4 on, purple.
std::optional<EffectPair> PrizeEffectsOfQuality(uint32_t quality);

// Plays the effect in the middle of the widget, in place of an earlier one with that tag. Null when it can't be made.
LightObjectView* PlayEffectOn(Widget& widget, SpecialEffect effect, int tag, ELightType type = ELightType::Plain);
