// What the screen does for its units: texts, head panels, effects, and holding the field still.
#include "View/Battle/FightSceneView.h"

#include "Common/Msg.h"
#include "Model/Battle/Scene.h"
#include "View/Battle/AngerSkillView.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FieldTexts.h"
#include "View/Battle/MoveObjectView.h"
#include "View/Battle/UnitHPBar.h"
#include "View/Widgets/LightObjectView.h"

namespace {
enum Text : uint32_t {
    kBlowWarded = 10371,
    kMagicWarded = 10372,
    kMissed = 10444,
    kDodged = 10445,
    kAbsorbed = 10601,
    kImmune = 11142
};

// Raises a text above the point it is given. AddDamageInfoToScene and AddBufInfoToScene add it,
// while ShowFloatTextView draws exactly where it is told, so a text is lifted once.
constexpr Vec2 kTextLift{0, 80};
constexpr float kCriticalScale = 1.5F;
constexpr Color3 kVeilGrey{97, 97, 97};

// In the tower it says which kind of damage the checkpoint wards off.
std::string HarmlessBlowText(const MoveObject* unit) {
    Scene& scene = *Scene::singleton();
    // The unit may be null, and then counts as not immune.
    const bool immune = unit && unit->HasStatus(eABILITY_TYPE::Invulnerable);
    if (scene.getSceneType() != eSceneType::Tower) return immune ? GetMSG(kImmune) : "-0";
    const TowerCheckpoint checkpoint = scene.Choices().towerCheckpoint;
    if (!unit || (checkpoint != TowerCheckpoint::PhysicalOnly && checkpoint != TowerCheckpoint::MagicOnly)) return "";
    // Immunity outranks the checkpoint's ward. Otherwise the text names the kind that does not get
    // through, so a PhysicalOnly checkpoint answers with kMagicWarded.
    return GetMSG(immune ? kImmune : checkpoint == TowerCheckpoint::PhysicalOnly ? kMagicWarded : kBlowWarded);
}
}  // namespace

// Null comes back for an unknown camp, for a slot out of range and for a slot that holds no view,
// so callers have to test the result.
MoveObjectView* FightSceneView::GetMoveObjViewByIndex(eCampType camp, size_t slot) const {
    const bool known = (camp == eCampType::Own || camp == eCampType::Enemy) && slot < kTeamSize;
    return known ? ViewsOf(camp)[slot].get() : nullptr;
}

// Goes through the own side first, then the enemies, in slot order. Dead units are visited too as
// long as their view stands, so a visitor that wants the living must ask IsAlive itself.
void FightSceneView::ForEachView(const std::function<void(MoveObjectView&)>& visit) const {
    for (const eCampType camp : {eCampType::Own, eCampType::Enemy}) {
        for (MoveObjectView* view : ViewsOf(camp)) {
            if (view) visit(*view);
        }
    }
}

// A side whose views are all dead counts as empty, just like one that has no views.
bool FightSceneView::Empty(eCampType camp) const {
    return std::ranges::none_of(ViewsOf(camp), [](const MoveObjectView* view) { return view && view->IsAlive(); });
}

// Looks at living units of both sides and gives null when there are none. On equal orders the
// first one visited stays, so an own unit wins over an enemy.
MoveObjectView* FightSceneView::MinZOrder() const {
    MoveObjectView* rearmost = nullptr;
    ForEachView([&](MoveObjectView& view) {
        if (view.IsAlive() && (!rearmost || view.getZOrder() < rearmost->getZOrder())) rearmost = &view;
    });
    return rearmost;
}

// Picks colour, sign and size by state, and most cases return from inside the switch. What leaves
// it is shown as plain damage. A critical 250 becomes "-250" at 1.5 times the size, while a
// critical 0 breaks out and gets the text of a harmless blow.
void FightSceneView::AddDamageInfoToScene(eCampType camp, Vec2 at, eAttackObjectState state, uint32_t value,
                                          MoveObject* unit) {
    using enum eAttackObjectState;
    const bool enemy = camp == eCampType::Enemy;
    const auto damageKind = enemy ? Float_TextView::kEnemyDamage : Float_TextView::kOwnDamage;
    const std::string number = std::to_string(value);
    at += kTextLift;
    switch (state) {
    case None: return;
    case Critical:
        // A critical blow that did nothing says so as a plain one does.
        if (value != 0) return m_texts->Show(damageKind, "-" + number, at, kCriticalScale);
        break;
    case Heal: return m_texts->Show(Float_TextView::kHeal, "+" + number, at);
    case Dodged: return ShowFloatTextView(camp, GetMSG(kDodged), at);
    case Missed: return ShowFloatTextView(camp, GetMSG(kMissed), at);
    case AngerGained: return ShowFloatTextView(camp, "+" + number, at);
    case Shield:
        return m_texts->Show(enemy ? Float_TextView::kEnemyShield : Float_TextView::kOwnShield,
                             FormatMSG(kAbsorbed, value), at);
    // A state without a case of its own is drawn as a plain blow.
    default: break;
    }
    m_texts->Show(damageKind, value != 0 ? "-" + number : HarmlessBlowText(unit), at);
}

// A status without a landing text takes hold silently.
void FightSceneView::AddBufInfoToScene(eCampType camp, const _tagRES_STATUS& status, Vec2 at) {
    if (!status.landingText.empty()) ShowFloatTextView(camp, status.landingText, at + kTextLift);
}

void FightSceneView::ShowFloatTextView(eCampType camp, const std::string& text, Vec2 at) {
    m_texts->Show(camp == eCampType::Enemy ? Float_TextView::kEnemyText : Float_TextView::kOwnText, text, at);
}

// Timelines are named by their number, so 3 plays the one called "3". One that cannot be played is
// logged and the battle goes on.
void FightSceneView::Shake(uint32_t timeline) {
    if (!Layouts::instance().playTimeline(getFileName(), std::to_string(timeline)))
        logError("JsonName:%s,ActionName:%u", getFileName().c_str(), timeline);
}

// Enemies have no head panel, and an own slot may lack one too, so null is an ordinary answer
// here.
AngerSkillView* FightSceneView::HeadOf(const MoveObjectView& view) const {
    const size_t index = view.getMoveData().getObjIndex();
    return view.GetCampType() == eCampType::Own && index < kTeamSize ? m_heads[index].get() : nullptr;
}

// The first newbie battle ignores stun and silence; elsewhere either of them is enough to refuse
// the glow.
bool FightSceneView::MayGlow(const MoveObjectView& view) const {
    return m_sceneType == eSceneType::FirstNewbie ||
           (view.getStunSkill() == 0 && !view.getMoveData().HasStatus(eABILITY_TYPE::Silence));
}

// One entry for both bars. The HP branch also renews the glow and returns, so the anger text and
// the mark of a dead hero are set by an anger update.
void FightSceneView::UpdateProcessBar(const MoveObjectView& view, uint32_t current, uint32_t maximum, bool isHP) {
    AngerSkillView* head = HeadOf(view);
    if (!head) return;
    if (isHP) {
        head->UpdateHPBar(BarPercent(current, maximum));
        return RefreshAngerGlow(view);
    }
    head->UpdateAngerBar(BarPercent(current, maximum), MayGlow(view));
    head->SetAngerText(current, maximum);
    if (!view.IsAlive()) head->HeroDead();
}

void FightSceneView::RefreshAngerGlow(const MoveObjectView& view) {
    if (AngerSkillView* head = HeadOf(view)) head->HideLightObject(MayGlow(view));
}

void FightSceneView::AddLightObjectView(LightObjectView* light, MoveObjectView& owner) {
    if (!light) return;
    // The same few effects play again and again, so their files stay until the battle is left.
    light->KeepFileLoaded();
    // Remembered so that ExitScene can release the file.
    m_effectFiles.insert(light->getLightEffect()->getSkeletonName());
    // An entry whose light has gone is dropped here, which keeps the list from growing through a
    // long battle.
    std::erase_if(m_effects, [](const FieldEffect& effect) { return !effect.light; });
    m_effects.push_back({light, &owner});
}

void FightSceneView::RemoveEffects() {
    // The list is emptied before the first light is removed, so nothing that runs during the
    // removal finds the old entries.
    for (const FieldEffect& effect : std::exchange(m_effects, {})) {
        if (effect.light) effect.light->removeFromParent();
    }
}

// An effect has two separate reasons to stand still, the whole field's hold and the veil's. It
// plays again when neither is left, so lifting one does not undo the other.
void FightSceneView::ApplyEffectHolds() {
    for (const FieldEffect& effect : m_effects) {
        if (effect.light) effect.light->PauseAni(m_held || effect.heldByVeil, true);
    }
}

void FightSceneView::HoldAll(bool held) {
    // Set before ApplyEffectHolds, which reads it.
    m_held = held;
    ForEachView([held](MoveObjectView& view) { view.SetHeld(held); });
    ApplyEffectHolds();
}

// A player may cast several skills at once. Where nobody plays, each close-up has the field to itself.
bool FightSceneView::FindAngerSkillUser(const MoveObjectView* view) const {
    return view && !IsHandsOff(m_sceneType) && view->GetCampType() == eCampType::Own &&
           std::ranges::count(m_casters, view, &Weak<MoveObjectView>::get) > 0;
}

void FightSceneView::BeginCloseUp(MoveObjectView& caster, float seconds) {
    m_casters.emplace_back(&caster);
    // Runs on the battle's clock, so a paused battle also lengthens the time the caster stays
    // listed.
    After(seconds, guarded(&caster, [this, &caster] {
              caster.setScale(1);
              std::erase_if(m_casters, [&](const MoveObjectView* other) { return other == &caster; });
          }));

    const bool own = caster.GetCampType() == eCampType::Own;
    // A confused caster, or an enemy outside the campaign and duels, is listed as a caster but
    // brings no veil.
    if (caster.getMoveData().IsConfused() || !(own || m_sceneType == eSceneType::Campaign || IsDuel(m_sceneType)))
        return;
    m_veilShown = true;
    // The latest close-up sets the time anew: if 0.5 seconds are left and one of 2 seconds begins,
    // the veil lasts 2 more.
    m_veilTime = seconds;
    // An enemy's close-up in a battle the player fights starts the veil's time without greying the
    // map or holding anybody.
    if (own || IsHandsOff(m_sceneType)) HoldForCloseUp(caster);
}

void FightSceneView::HoldForCloseUp(const MoveObjectView& caster) {
    m_map->setColor(kVeilGrey);
    ForEachView([&](MoveObjectView& view) {
        // Fellow casters stay free unless they are confused. Units are put on hold here and let go
        // in HideVeil.
        if (&view != &caster && (!FindAngerSkillUser(&view) || view.getMoveData().IsConfused()))
            view.SetHeldForCloseUp(true);
    });
    for (FieldEffect& effect : m_effects)
        effect.heldByVeil = effect.owner != &caster && !FindAngerSkillUser(effect.owner);
    ApplyEffectHolds();
}

void FightSceneView::HideVeil() {
    m_veilShown = false;
    m_map->setColor(kWhite);
    ForEachView([](MoveObjectView& view) { view.SetHeldForCloseUp(false); });
    for (FieldEffect& effect : m_effects) effect.heldByVeil = false;
    // Effects stay paused here if HoldAll still holds the field.
    ApplyEffectHolds();
}
