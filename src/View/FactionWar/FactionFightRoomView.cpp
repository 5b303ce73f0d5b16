/*
 * Shows a war room and leads from it to a fight. A reply's records become m_records, whose
 * positions are the strongholds, and RefreshShow puts a defender's card on each held one and a
 * light on each empty one. A tap on an empty stronghold asks to take it; a tap on a card's look-up
 * widget asks for that defender's team, which FactionFightEnemyInfoView shows. Its attack reads
 * the HP and the room type from the open FactionFightRoomView, fills FactionFightEnemyDataManager
 * and requests the fight.
 */
#include "View/FactionWar/FactionFightRoomView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Faction/FactionFightTeams.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/SkeletonView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
constexpr int kStrongholdPanels[kWarStrongholds] = {2627272, 2627274, 2627275, 2627276, 2627277};
enum CardTag {
    kSkeletonPanel = 2627462,
    kLevelPanel = 2627455,
    kCardLevel = 2627458,
    kCardName = 2627117,
    kCardFaction = 2627284,
    kHpBar = 2627288,
    kLookUp = 2627207,
};
enum EnemyTag { kEnemyBg = 1, kEnemyHead = 2627207, kEnemyLevel = 2627181, kAttack = 2627325 };
constexpr int kEnemyHeroPanels[kTeamSize] = {2627319, 2627321, 2627322, 2627323, 2627324};
enum Text : uint32_t { kOwnFaction = 11037, kYourself = 11038 };
constexpr float kSkeletonScaleUnit = 10000;
constexpr float kEnemyHeadInnerScale = 0.88F;

// Turns a room record into the client's form. The stronghold's hero id goes into headId, which the
// card uses for the skeleton; the hero array stays empty, as the team comes only with the look-up
// reply.
_tagFACTION_ENEMY_HERO_INFO_CLIENT Defender(const _tagFACTION_ROOM_INFO_PACKET& record) {
    return {.roleId = record.roleId,
            .name = record.name.str(),
            .factionName = record.factionName.str(),
            .level = record.level,
            .headId = record.heroId,
            .hpPercent = ClampHpPercent(record.hpPercent),
            .teamId = record.teamId};
}

Ref<Hero> MakeHero(const _tagSERVER_HERO_INFO& record) {
    // Id 0 is an empty slot and gives a null Ref, which callers have to check before use.
    if (record.id == 0) return {};
    Ref<Hero> hero = makeRef<Hero>();
    hero->SerializeInfo(record);
    return hero;
}
}  // namespace

bool FactionFightRoomView::init() {
    ClearData();
    return true;
}

bool FactionFightRoomView::InitData(const Received<MSG_CG_FACTION_FIGHT_GET_ROOM_INFO_G2C>& reply) {
    ClearData();
    // m_records is already empty here, while m_room and the drawn panels are left as they were.
    if (reply->result != 0) return false;
    m_room = reply->room;
    for (const auto& record : reply.Records<_tagFACTION_ROOM_INFO_PACKET>(reply->count)) AddRoleData(&record);
    RefreshShow();
    return true;
}

bool FactionFightRoomView::InitData(const Received<MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C>& reply) {
    ClearData();
    if (reply->result != 0) return false;
    for (const auto& record : reply.Records<_tagFACTION_ROOM_INFO_PACKET>(reply->count)) AddRoleData(&record);
    RefreshShow();
    return true;
}

void FactionFightRoomView::AddRoleData(const _tagFACTION_ROOM_INFO_PACKET* record) {
    // A record with role id 0 is kept too, since dropping it would move later defenders to the
    // wrong stronghold.
    if (record) m_records.push_back(Defender(*record));
}

void FactionFightRoomView::RefreshShow() {
    for (size_t i = 0; i < kWarStrongholds; ++i) {
        Widget& panel = Get(kStrongholdPanels[i]);
        // Cards and lights from the last refresh go first, or they would pile up on the panel.
        panel.removeAllChildren();
        const _tagFACTION_ENEMY_HERO_INFO_CLIENT* record = ElementAt(m_records, i);
        const bool held = record && record->roleId != 0;
        // A held panel takes no touch, so a tap there can't reach OnEventAttackEmptyStronghold;
        // the card on it handles its own.
        panel.setTouchEnabled(!held);
        if (held) {
            Place(kStrongholdPanels[i], FactionFightRoomRoleInfoView::CreateRoomRoleInfoView(record));
        } else {
            LightObjectView::Decorate(SpecialEffect::FactionStronghold, &panel, {panel.getContentSize().width / 2, 0});
        }
    }
}

float FactionFightRoomView::GetHpPercent(unsigned roleId) const {
    const auto found = std::ranges::find(m_records, roleId, &_tagFACTION_ENEMY_HERO_INFO_CLIENT::roleId);
    return found != m_records.end() ? found->hpPercent : FactionFightEnemyDataManager::kFullHp;
}

void FactionFightRoomView::OnEventAttackEmptyStronghold(FACTION_FIGHT_STRONGHOLD_NUM stronghold) {
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_FIGHT_ATTACK_EMPYT_STRONGHOLD_G2C::kKey});
    PackSend::singleton()->SendFactionAttackEmpytStrongHold(m_room, stronghold);
}

void FactionFightRoomView::OnTap(int tag) {
    const auto found = std::ranges::find(kStrongholdPanels, tag);
    if (found == std::end(kStrongholdPanels)) return;
    const auto index = static_cast<uint32_t>(found - std::begin(kStrongholdPanels));
    // Stronghold numbers start at 1: tag 2627274 is at index 1 and is sent as 2.
    OnEventAttackEmptyStronghold(static_cast<FACTION_FIGHT_STRONGHOLD_NUM>(index + 1));
}

FactionFightRoomRoleInfoView*
FactionFightRoomRoleInfoView::CreateRoomRoleInfoView(const _tagFACTION_ENEMY_HERO_INFO_CLIENT* record) {
    if (!record) return nullptr;
    FactionFightRoomRoleInfoView* card = CreateGameUILayer();
    if (card) card->InitView(*record);
    return card;
}

void FactionFightRoomRoleInfoView::InitView(const _tagFACTION_ENEMY_HERO_INFO_CLIENT& record) {
    m_roleId = record.roleId;
    Widget& skeletonPanel = Get(kSkeletonPanel);
    skeletonPanel.removeAllChildren();
    if (SkeletonView* skeleton = SkeletonView::CreateArmature(record.headId, "stand")) {
        const auto* row = ParserManager::singleton()->Get_RES_HEROSKELETON_Data(record.headId);
        // A table scale of 8000 gives 0.8; a hero with no row is drawn at 1.
        skeleton->setScale(row ? static_cast<float>(row->scale) / kSkeletonScaleUnit : 1.0F);
        skeleton->setPosition({skeletonPanel.getContentSize().width / 2, 0});
        skeletonPanel.addChild(skeleton);
    }
    SetNumber(kCardLevel, record.level);
    SetText(kCardName, record.name);
    SetText(kCardFaction, record.factionName);
    // The cast cuts the fraction: 62.8 percent shows as 62.
    Get<ProgressBar>(kHpBar).setPercent(static_cast<int>(record.hpPercent));
    const Widget& name = Get(kCardName);
    Widget& level = Get(kLevelPanel);
    // With its anchor at 0 the level panel starts half a name's width right of the name's x: a
    // name at 100 that is 60 wide puts it at 130. The name's text has to be set first, because its
    // width is read here.
    level.setAnchor({0, level.getAnchor().y});
    level.setPositionX(name.getPosition().x + name.getContentSize().width * 0.5F);
}

void FactionFightRoomRoleInfoView::OnEventLookUpEnemyInfo() {
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C::kKey});
    PackSend::singleton()->SendFactionLookUpEnemyInfo(m_roleId);
}

void FactionFightRoomRoleInfoView::OnTap(int tag) {
    if (tag == kLookUp) OnEventLookUpEnemyInfo();
}

void FactionFightEnemyInfoView::InitData(const Received<MSG_CG_FACTION_LOOK_ENEMY_TEAM_G2C>& reply) {
    if (reply->result != 0) return;
    m_roleId = reply->roleId;
    m_teamId = reply->teamId;
    m_factionId = reply->factionId;
    if (PlayerHeadView2* head = Place(kEnemyHead, PlayerHeadView2::AddPlayerHeadView2(reply->headId)))
        head->setScale(kEnemyHeadInnerScale);
    SetNumber(kEnemyLevel, reply->level);
    // The name and faction widgets have the same tags as on the stronghold card.
    SetText(kCardName, reply->name.str());
    SetText(kCardFaction, reply->factionName.str());
    if (reply->count == 0) return;
    ClearHeros();
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        // The array is indexed by slot, so an empty slot leaves a gap rather than moving later
        // heroes up.
        m_heroes[slot] = MakeHero(reply->heroes[slot]);
        Get(kEnemyHeroPanels[slot]).removeAllChildren();
        if (m_heroes[slot]) Place(kEnemyHeroPanels[slot], HeroHeadView::AddHeroHead(HeroLook(*m_heroes[slot])));
    }
}

void FactionFightEnemyInfoView::OnEventAttack() {
    // The faction is checked first, so a role of the player's own faction gets that tip even when
    // it is the player himself.
    if (m_factionId == FactionManager::singleton()->GetFactionID()) return ShowTip(kOwnFaction);
    if (m_roleId == Player::singleton()->GetRoleID()) return ShowTip(kYourself);
    const FactionFightRoomView* room = GuiMgr::Find<FactionFightRoomView>();
    // Without the room there is neither the defender's remaining HP nor the room type to send, so
    // no fight is requested.
    if (!room) return;
    FactionFightEnemyDataManager& fight = *FactionFightEnemyDataManager::singleton();
    fight.ClearData();
    fight.SetHpPercent(room->GetHpPercent(m_roleId));
    for (size_t slot = 0; slot < kTeamSize; ++slot) fight.AddHero(m_heroes[slot].get(), slot);
    PackSend::singleton()->SendRequestFight(eSceneType::FactionWar, 0, false, m_roleId, room->GetRoomType(), m_teamId);
    Scene::singleton()->setSceneType(eSceneType::FactionWar);
}

void FactionFightEnemyInfoView::OnTap(int tag) {
    if (tag == kEnemyBg) GuiMgr::Close<FactionFightEnemyInfoView>();
    if (tag == kAttack) OnEventAttack();
}
