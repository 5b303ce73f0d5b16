/*
 * Plays skeleton effects on a parent node and, unless told otherwise, lets them clean up after
 * themselves. The factories all reach Add, which makes the node, and then place it; where a life
 * applies they run an action sequence that ends in the node's removal, so a pointer to such an
 * effect must not be held past that. Moving effects are also turned along their way, then
 * stretched or flown. The destructor unloads the skeleton's file unless KeepFileLoaded was called.
 */
#include "View/Widgets/LightObjectView.h"

#include "Actions/Actions.h"
#include "Render/Sprite.h"
#include "Widgets/BitmapLabel.h"
#include "Widgets/Widget.h"

namespace {
constexpr int kZOrder = 8;
constexpr int kFloatTextTag = -1234;
constexpr float kBeamSeconds = 1;
constexpr float kLingerSeconds = 0.1F;
constexpr float kRoughPi = 3.14F;  // the effects are drawn for this value

// Depth sorting
constexpr float kRowWidth = 1136;
constexpr float kGroundOffset = 41;

float DegreesBetween(Vec2 from, Vec2 to) {
    if (from == to) return 0;
    const Vec2 way = to - from;
    // atan sees only the slope, so ways of (100, 100) and (-100, -100) both give about -45
    // degrees; telling left from right is left to the mirroring of the enemy's effects. A vertical
    // way can't be divided by its x and goes through atan2, which gives about -90 for up and 90
    // for down.
    const float radians = way.x == 0 ? std::atan2(way.y, 0.0F) : std::atan(way.y / way.x);
    return -radians * 180 / kRoughPi;
}
}  // namespace

LightObjectView::LightObjectView(std::string_view name, const LightOptions& options)
    : m_effect(addChild(SkeletonView::CreateByCCS(name, options.action))), m_type(options.type) {
    setScale(options.scale);
    // Has to follow setScale, which would overwrite the mirrored x scale.
    if (options.camp == eCampType::Enemy) setScaleX(-options.scale);
    setRotation(options.rotation);
    if (m_type == ELightType::DepthSorted) scheduleUpdate();
}

LightObjectView::~LightObjectView() {
    if (!m_keepsFile) SkeletonView::RemoveArmaureFileInfo(m_effect->getSkeletonName());
}

LightObjectView* LightObjectView::Add(Node* parent, std::string_view name, const LightOptions& options) {
    return parent && !name.empty() ? parent->addChild(make<LightObjectView>(name, options), kZOrder) : nullptr;
}

LightObjectView* LightObjectView::CreateLightObject(Node* parent, std::string_view name, Vec2 position,
                                                    const LightOptions& options) {
    LightObjectView* light = Add(parent, name, options);
    if (!light) return nullptr;
    light->setPosition(position);
    // Without an action, or when Kept, the effect gets no timer and stays until something else
    // removes it.
    if (!options.action.empty() && options.type != ELightType::Kept) {
        // With seconds at 0 the action's own length decides; with 2.5 the effect goes after 2.5
        // seconds, whether or not the action has ended.
        const float life =
            options.seconds != 0 ? options.seconds : light->m_effect->GetRunningSequenceTime(options.action);
        light->runAction(act::sequence(act::delay(life), act::removeSelf()));
    }
    return light;
}

LightObjectView* LightObjectView::CreateLightObject(SpecialEffect effect, Node* parent, Vec2 position,
                                                    LightOptions options) {
    const auto name = ViewSpecialEffect::GetSpecialName(effect);
    if (!name) return nullptr;
    // The stock effect's animation replaces the one passed in, which is why the options are taken
    // by value.
    options.action = name->animation;
    return CreateLightObject(parent, name->file, position, options);
}

LightObjectView* LightObjectView::Decorate(SpecialEffect effect, Node* parent, Vec2 position, float scale) {
    return CreateLightObject(effect, parent, position, {.type = ELightType::Kept, .scale = scale});
}

LightObjectView* LightObjectView::CreateMoveLightObject(Node* parent, std::string_view name, Vec2 from, Vec2 to,
                                                        const LightOptions& options) {
    LightObjectView* light = Add(parent, name, options);
    if (!light) return nullptr;
    const float width = light->m_effect->GetSkeleteSize().width;
    const bool midway = options.type == ELightType::Beam || options.type == ELightType::Between;
    // From (0, 0) to (200, 0), a beam or a Between effect is placed at (100, 0). Others start one
    // effect width ahead of `from`: with a width of 40 that is (40, 0), or (-40, 0) for the enemy.
    light->setPosition(midway ? (from + to) / 2 : from + Vec2{options.camp == eCampType::Enemy ? -width : width, 0});
    // A mirrored effect points left, so straight up and down are the other way round for it.
    light->setRotation(options.camp == eCampType::Enemy ? DegreesBetween(to, from) : DegreesBetween(from, to));
    // Without an action the effect is placed and turned, but it neither flies nor removes itself.
    if (options.action.empty()) return light;

    const bool beam = options.type == ELightType::Beam;
    // A way 300 long over an effect 100 wide gives an x scale of 3. The check on the width avoids
    // dividing by zero.
    if (beam && width > 0) light->setScaleX((to - from).length() / width);
    light->runAction(act::sequence(beam ? act::delay(kBeamSeconds) : act::moveTo(options.seconds, to),
                                   act::delay(kLingerSeconds), act::removeSelf()));
    return light;
}

LightObjectView* LightObjectView::CreateFloatText(Node* parent, Vec2 position, std::string_view fontFile,
                                                  std::string text) {
    // The default options play Animation1 and remove the effect after that action's length, and
    // the text goes with it.
    LightObjectView* light = CreateLightObject(parent, "NewAnimation", position);
    if (Node* carrier = light ? light->ReplaceBoneSource("icon_expfull2.png", "Layer1") : nullptr) {
        // As a child of the bone's picture the label moves with the bone. If the bone or the
        // picture is missing, the effect still plays, without text.
        carrier->addChild(make<BitmapLabel>(std::move(text), fontFile), 0, kFloatTextTag)
            ->setPosition(carrier->getContentSize().center());
    }
    return light;
}

Node* LightObjectView::ReplaceBoneSource(std::string_view image, std::string_view boneName) {
    Bone* bone = m_effect->GetBone(boneName);
    Sprite* picture = bone ? Sprite::create(image) : nullptr;
    if (picture) bone->setDisplay(picture);
    return picture;
}

void LightObjectView::PauseAni(bool paused, bool keepColor) {
    if (paused) {
        // The node is paused as well as the skeleton, since the node runs the sequence that
        // removes it; otherwise it could vanish while its animation stands still.
        pause();
        m_effect->PauseAni();
    } else {
        resume();
        m_effect->ResumeAni();
    }
    // Only a pause with keepColor leaves the tint alone; resuming resets it to white.
    if (!paused || !keepColor) m_effect->SetClr(kWhite);
}

// Lower effects are drawn in front, and within a row those further left.
void LightObjectView::update(float) {
    const Vec2 at = getPosition();
    // At (200, 141) the order is -(100 * 1136 + 200) = -113800, and one unit lower it is -112664,
    // so height outweighs x while x stays within a row's width. The clamp keeps the value inside
    // the range of int before the cast.
    setZOrder(static_cast<int>(std::clamp(-((at.y - kGroundOffset) * kRowWidth + at.x), -2e9F, 2e9F)));
}

std::optional<EffectPair> PrizeEffectsOfQuality(uint32_t quality) {
    using enum SpecialEffect;
    switch (quality) {
    case 0:
    case 1: return std::nullopt;
    case 2: return EffectPair{PrizeBurstGreen, PrizeGlowGreen};
    case 3: return EffectPair{PrizeBurstBlue, PrizeGlowBlue};
    default: return EffectPair{PrizeBurstPurple, PrizeGlowPurple};
    }
}

LightObjectView* PlayEffectOn(Widget& widget, SpecialEffect effect, int tag, ELightType type) {
    // The earlier effect goes even if the new one can't be made.
    widget.removeChildByTag(tag);
    auto* light = LightObjectView::CreateLightObject(effect, &widget, widget.getLocalBox().center(), {.type = type});
    if (light) light->setTag(tag);
    return light;
}
