/*
 * Shows the heroes that guard a house of an exploration and leads on to the fight against them.
 * InitView draws the heads from the server's message and copies the same heroes into the
 * exploration's record, which becomes the scene's choice. The fight button looks up the state of
 * the house at that moment: an open house leads to the attack line-up with the house as its
 * target, the other states to a tip.
 */
#include "View/FactionExplore/FactionExploreEnemyInfoView.h"

#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Protocol/HeroTypes.h"
#include "View/Framework/GuiMgr.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"

namespace {
enum Tag { kCloseArea = -1, kFightButton = 30, kCloseButton = 31, kFirstHead = 1 };  // heads 1 to 5
enum Text : uint32_t { kTried = 11048, kCleared = 11049, kOwnChallengeUnder = 11051, kNoEnemy = 11126 };

constexpr float kHeroScale = 1.0F;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;
constexpr Vec2 kHeadShift{0, -5};
}  // namespace

void FactionExploreEnemyInfoView::InitView(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& msg, uint32_t creatorId,
                                           uint8_t house) {
    SetCreateIDAndHouseNo(creatorId, house);
    InitTeamInfo(msg);
    m_enemyId = msg.memberId;
    FactionExploreInfo* exploration = FactionManager::singleton()->FindExploreByCreateID(creatorId);
    // Without a record the heads are still shown, but the scene keeps the exploration it had.
    if (!exploration) return;
    // Emptied first, so that the heroes of a house looked at earlier don't mix with these.
    exploration->ClearHeroList();
    for (size_t i = 0; i < kTeamSize; ++i) exploration->SerializeInfo(i, msg.heroes[i]);
    Scene::singleton()->Choices().exploration = exploration;
}

void FactionExploreEnemyInfoView::SetCreateIDAndHouseNo(uint32_t creatorId, uint8_t house) {
    m_creatorId = creatorId;
    m_house = house;
}

void FactionExploreEnemyInfoView::InitTeamInfo(const MSG_CG_FACTION_MEMBERTEAMINFO_G2C& msg) {
    for (size_t i = 0; i < kTeamSize; ++i) {
        const int tag = kFirstHead + static_cast<int>(i);
        // Cleared before the hero is checked, so an empty slot also loses the head it had.
        Get(tag).removeAllNodes();
        const _tagSERVER_HERO_INFO& hero = msg.heroes[i];
        // Id 0 marks an empty slot. It stays a gap, and the heroes after it keep their own places.
        if (hero.id == 0) continue;
        HeroHeadView* head = HeroHeadView::AddHeroHead({hero.id, hero.level, hero.star, hero.quality},
                                                       static_cast<int>(hero.id), kHeroScale);
        if (!head) continue;
        head->ScaleStar(kStarScale, kStarShift);
        Place(tag, head);
        // The shift is added to where the head stands after Place, so it has to follow that call.
        head->setPosition(head->getPosition() + kHeadShift);
    }
}

void FactionExploreEnemyInfoView::OnEvent_Fight() {
    if (m_enemyId == 0) {
        ShowTip(kNoEnemy);
        return OnEvent_Close();
    }
    // Found again by its creator's id at each tap, as the view keeps no pointer to the record.
    const FactionExploreInfo* exploration = FactionManager::singleton()->FindExploreByCreateID(m_creatorId);
    if (!exploration) return;
    // Houses count from 1 here and from 0 in the lookup: house 1 asks for 0.
    switch (exploration->GetHouseStateByHouseNo(m_house - 1U, m_creatorId)) {
    case ExploreHouseState::UnderOwnChallenge: ShowTip(kOwnChallengeUnder); break;
    case ExploreHouseState::Cleared: ShowTip(kCleared); break;
    case ExploreHouseState::Attempted: ShowTip(kTried); break;
    case ExploreHouseState::Open:
        if (OpenTeamInfoView(TEAM_TYPE::Attack)) {
            // Opening only tells whether it worked, so the line-up is fetched afterwards to be
            // given its target.
            if (TeamInfoView* lineUp = GuiMgr::Find<TeamInfoView>())
                lineUp->SetTarget({.explorationCreatorId = m_creatorId, .house = m_house});
        }
        break;
    }
    OnEvent_Close();
}

void FactionExploreEnemyInfoView::OnEvent_Close() {
    GuiMgr::Close<FactionExploreEnemyInfoView>();
}

void FactionExploreEnemyInfoView::OnTap(int tag) {
    switch (tag) {
    case kFightButton: OnEvent_Fight(); break;
    case kCloseButton:
    case kCloseArea: OnEvent_Close(); break;
    default: break;
    }
}
