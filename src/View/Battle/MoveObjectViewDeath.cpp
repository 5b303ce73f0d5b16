// Falling, being revived, dropping loot, and the end test that follows each death.
#include "View/Battle/MoveObjectView.h"

#include "Actions/Actions.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Protocol/ServerConstants.h"
#include "View/Battle/BattleKinds.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/UnitHPBar.h"
#include "View/BattleResult/DropBoxView.h"
#include "View/Widgets/LightObjectView.h"

namespace {
constexpr float kReviveSeconds = 2;
constexpr float kLieSeconds = 1.5F;
constexpr float kFadeSeconds = 1;
constexpr float kBoxSeconds = 0.5F;
// Drop takes kBoxSpacing off this before each box, so the boxes land 90, 60, 30 and then 0 from
// the body, nearer each time.
constexpr float kBoxReach = 120;
constexpr float kBoxSpacing = 30;
constexpr float kBoxLift = 60;

// The column is a pointer to member, so one function serves both the death and the revival sound.
// A body without a table row, or a row with an empty name, stays silent.
void PlayBodySound(const SkeletonView& body, TableText<32> _tagRES_HEROSKELETON::*column) {
    const _tagRES_HEROSKELETON* row = body.getSkeletonData();
    if (row && !(row->*column).empty()) SoundMgr::singleton()->playEffect(row->*column);
}
}  // namespace

// The state changes first because StopAngerSkill, called below, tests IsAlive before it plays the
// stand and pays out kill anger. Loot, the death count and the end test wait for DieForGood, which
// a revival can postpone.
void MoveObjectView::SetDead() {
    m_unit->setObjState(eObjectState::Dead);
    // Effects still in flight read these records when they land, so emptying both kinds cancels
    // what this unit had under way.
    m_unit->getAttackInfo(true) = m_unit->getAttackInfo(false) = {};
    StopAngerSkill();
    stopActionsByTag(kHideAction);
    // Undoes the enlargement that BeginAngerSkill gives a caster, which StopAngerSkill leaves in
    // place.
    setScale(1);
    m_stone = false;
    RetoreNormalMode();
    ApplyHolds();
    if (Armature* armature = m_body->getArmature()) armature->stopAllActions();
    m_body->SetOpacity(255);
    PlayAnimation(BodyAction::kDead);
    RemoveAllBuffer();
    m_hpBar->setVisible(false);
    m_screen.UpdateProcessBar(*this, 0, 1, true);
    m_screen.UpdateProcessBar(*this, 0, 1, false);
    PlayBodySound(*m_body, &_tagRES_HEROSKELETON::deathSound);
    if (!Relive()) DieForGood();
}

// Each friend with the ability revives once in a battle.
bool MoveObjectView::Relive() {
    // The first friend that qualifies is used and the search ends, so another one keeps its
    // revival for a later death.
    for (MoveObject* other : Scene::singleton()->GetLivingUnits(m_camp)) {
        if (other->getisReliveFriend() || !other->getHero()) continue;
        int32_t flat = 0;
        int32_t share = 0;
        other->getHero()->GetPassiveSkillEffectValue(eABILITY_TYPE::Relive, flat, share);
        other->GetTeamPassiveSkillEffectValue(eABILITY_TYPE::Relive, flat, share);
        // A flat amount or a share alone is enough to revive.
        if (flat <= 0 && share <= 0) continue;

        // Spent when the revival is scheduled, not when it happens, so a second death within the
        // two seconds cannot draw on the same friend.
        other->setisReliveFriend(true);
        // The share counts in parts of kFixedPointOne. With 3000 maximum HP, a share of half and a
        // flat 200, the unit returns with 1500 + 200 = 1700. The lower bound of 1 keeps a tiny
        // share from rounding down to no HP.
        const float part = static_cast<float>(m_unit->GetMaxHP()) * static_cast<float>(share) / kFixedPointOne;
        const auto hp = static_cast<uint32_t>(std::max(Truncate(static_cast<float>(flat) + part), 1));
        After(kReviveSeconds, [this, hp] { ReliveToFight(hp); });
        return true;
    }
    return false;
}

// Runs kReviveSeconds after SetDead, with the HP worked out at the time of death. If the battle
// was lost meanwhile, the postponed final death is carried out instead.
void MoveObjectView::ReliveToFight(uint32_t hp) {
    // It is too late once its side has lost.
    if (Scene::singleton()->GetCurEndInfo().endFlag == m_unit->GetEnmyCampType()) return DieForGood();
    PlayBodySound(*m_body, &_tagRES_HEROSKELETON::reviveSound);
    PlayAnimation(BodyAction::kStand, true);
    m_unit->setObjState(eObjectState::Fighting);
    m_unit->ChangeAnger(eOPERATE::Set, 0);
    m_unit->ChangeHP(eOPERATE::Set, hp);
    // The rest of its side is already on the way out, so a unit revived now has to follow at once.
    if (m_screen.IsLeavingWave()) WalkOutOfFightScene(0);
}

// Reached straight from SetDead, or from ReliveToFight when the revival comes too late. The own
// side counts its dead, while the other side leaves rewards.
void MoveObjectView::DieForGood() {
    if (m_camp == eCampType::Own) {
        m_screen.setSelfDeadNum(m_screen.getSelfDeadNum() + 1);
    } else {
        Drop();
    }
    // The body lies for 1.5 seconds, fades for 1 and is hidden after 2.5 in all.
    runAction(act::sequence(act::delay(kLieSeconds), act::fadeOut(kFadeSeconds), act::hide()));
    JudgeBattleResult();
    FriendArmyDeadOut();
}

void MoveObjectView::Drop() {
    Scene& scene = *Scene::singleton();
    const eSceneType type = scene.getSceneType();
    const bool friendCopy = type == eSceneType::FriendCopy;
    // The wave takes the last decimal digit: fight 1203 in wave 2 gives 12032. The friend copy
    // uses the fight number alone.
    const uint32_t key = friendCopy ? scene.getFightID() : scene.getFightID() * 10 + scene.getWaveNum();

    const _tagRES_FIGHT* row =
        friendCopy ? ParserManager::singleton()->Get_RES_FIGHT_Data(key) : scene.GetCurFightRes();
    // This condition covers silver and experience only. Item boxes further down are handed out in
    // every scene type that has matching entries.
    if (row && type != eSceneType::ZorevEvadid && !IsNewbieScene(type)) {
        const bool campaign = type == eSceneType::Campaign || type == eSceneType::CampaignAlternate;
        m_screen.AddDropMoney(row->silverPerKill * (campaign ? GetConstValue(kConstDropMoneyMultiplier) : 1));
        m_screen.AddDropExp(row->expPerKill);
    }

    const Vec2 here = GroundPosition();
    float reach = kBoxReach;
    // The index runs over the scene's whole drop list, including entries of other units, until
    // FindDropItem returns null.
    for (size_t index = 0; _tagDropInfo* drop = scene.FindDropItem(index); ++index) {
        if (drop->key != key || drop->holder != m_unit->getConfigIndex()) continue;
        // Marking the entry keeps a later death with the same config index from dropping the item
        // again.
        drop->holder = _tagDropInfo::kTaken;
        reach -= kBoxSpacing;
        // A box that would land beyond the right edge goes to the left of the body instead. The
        // height is half the ground position plus 60, so a body at 100 drops its boxes at 110.
        const Vec2 landing{here.x + reach > kFieldWidth ? here.x - reach : here.x + reach, here.y / 2 + kBoxLift};
        if (Node* box = getParent()->addChild(DropBoxView::AddDropBoxButton(here, drop->itemId)))
            box->runAction(act::moveTo(kBoxSeconds, landing));
    }
}

void MoveObjectView::JudgeBattleResult() {
    Scene& scene = *Scene::singleton();
    const eCampType winner = scene.CalWinCampType();
    // Nothing happens while neither side has won, or when this result is flagged already, so later
    // deaths do not end the battle twice.
    if (winner == eCampType::None || winner == scene.GetCurEndInfo().endFlag) return;
    if (scene.getWinCampType() != eCampType::None) return;
    m_screen.ForEachView([](MoveObjectView& view) { view.StopRunningAction(); });
    scene.SetFightEndFlag(winner);
}

// In the friend copy the second army takes over from a first one that is beaten.
void MoveObjectView::FriendArmyDeadOut() {
    const Scene& scene = *Scene::singleton();
    if (scene.getSceneType() != eSceneType::FriendCopy || scene.getWaveNum() != 1) return;
    // A battle that is already decided needs no second army, so only an open one goes on to the
    // handover.
    if (scene.CalWinCampType() != eCampType::None) return;
    // A value of 1 means the friend's army fought first and 0 means the player's own did. Only the
    // defeat of that first army counts here.
    const uint8_t friendFirst = scene.getArmyTypeFirstFireInFriendCopy();
    if ((friendFirst == 1 && scene.IsFriendArmyDead()) || (friendFirst == 0 && scene.IsSelfDead()))
        m_screen.OpenFriendArmyFightingLoseView();
}
