/*
 * Shows the player's war teams as a two-column list, with the attack team on a wide card of its
 * own. Replies fill m_teams, and Refresh sorts it, sizes the list and rebuilds the wide card.
 * Buttons on the list's cards either cancel a team or make it the attack team, depending on
 * m_isCancelTeam, which the wide card's button flips until the war is joined. The cards only send
 * requests; RemoveTeam and SetAttackTeam change m_teams, and a Refresh must follow for that to
 * show. The OK button hands the attack team to the home page.
 */
#include "View/FactionWar/FactionFightTeamView.h"

#include <algorithm>

#include "Common/Msg.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/HeroTypes.h"
#include "Model/Requests/PackSend.h"
#include "View/FactionWar/FactionFightHomePageView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Team/GuiMgrTeam.h"
#include "View/Team/TeamInfoView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Tag { kAddTeam = 300, kOk = 2626739, kTablePanel = 2626743, kAttackPanel = 2626742, kTitle = 2627081 };
enum CardTag {
    kTeamCaption = 2627117,
    kFightPower = 2626770,
    kCoolDown = 2627118,
    kEdit = 411,
    kEditCaption = 2272,
    kBackground = 461,
};
constexpr int kHeroPanels[kTeamSize] = {2626772, 2626774, 2626775, 2626776, 2626777};
enum Text : uint32_t {
    kTeamNumber = 612,
    kCoolDownText = 613,
    kCancelCaption = 614,
    kSetAttackCaption = 615,
    kCancelModeCaption = 616,
    kAttackTeamCaption = 617,
    kDoneCaption = 632,
    kNoAttackTeam = 11044,
};

constexpr const char* kAttackTeamBackground = "n_9prite_bg5.png";
constexpr int MAX_SHOW_TEAM_NUM_H = 2;
// Gap between the list's columns; Widen adds it too, so that the wide card spans both columns and
// the space between them.
constexpr float MAX_TEAM_OFFSET_SPLIT = 7;
constexpr ScrollBorderLook kCovers{.top = "n_bg_zhezhao_factionteam_up.png",
                                   .bottom = "n_bg_zhezhao_factionteam_down.png"};
}  // namespace

FactionFightTeamCellView* FactionFightTeamCellView::AddFactionFightTeamCellView(Node* parent,
                                                                                const _tagFactionTeamInfoClient* team,
                                                                                unsigned index, BUTTON_TYPE type) {
    if (!parent || !team) return nullptr;
    FactionFightTeamCellView* card = CreateGameUILayer();
    if (!card) return nullptr;
    card->InitView(*team, index, type);
    parent->addChild(card);
    return card;
}

void FactionFightTeamCellView::InitView(const _tagFactionTeamInfoClient& team, unsigned index, BUTTON_TYPE type) {
    m_team = team;
    m_type = type;
    m_deadCoolDown = team.deadCoolDown;
    // The list fills its cards again for other teams, so each is given its background either way.
    if (m_plainBackground.empty()) m_plainBackground = Get<ImageBox>(kBackground).getPictureName();
    // m_plainBackground has to be read before this, or a card that first shows the attack team
    // would take the attack picture for its plain one.
    SetPicture(kBackground, team.attack != 0 ? kAttackTeamBackground : m_plainBackground);
    uint32_t power = 0;
    for (size_t slot = 0; slot < kTeamSize; ++slot) {
        Get(kHeroPanels[slot]).removeAllChildren();
        const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(team.heroIds[slot]);
        // A hero id not found in the player's list leaves its panel empty and adds no power.
        if (!hero) continue;
        Place(kHeroPanels[slot], HeroHeadView::AddHeroHead(HeroLook(*hero)));
        power += hero->GetFightPower();
    }
    SetNumber(kFightPower, power);
    ShowCoolDown();

    const FactionFightTeamView* list = GuiMgr::Find<FactionFightTeamView>();
    switch (type) {
    case BUTTON_TYPE::Cancel:
        SetText(kTeamCaption, FormatMSG(kTeamNumber, index + 1));
        SetText(kEditCaption, GetMSG(kCancelCaption));
        break;
    case BUTTON_TYPE::SetAttack:
        SetText(kTeamCaption, FormatMSG(kTeamNumber, index + 1));
        SetText(kEditCaption, GetMSG(kSetAttackCaption));
        break;
    case BUTTON_TYPE::AttackBeforeJoin:
        SetText(kTeamCaption, GetMSG(kAttackTeamCaption));
        SetText(kEditCaption, GetMSG(list && !list->getisCancelTeam() ? kDoneCaption : kCancelModeCaption));
        break;
    case BUTTON_TYPE::AttackAfterJoin: SetText(kTeamCaption, GetMSG(kAttackTeamCaption)); break;
    }
    // A team with none of its heroes found has power 0 and gets no button. AttackAfterJoin gets
    // none either, as OnEventEdit does nothing for it.
    const bool editable = power != 0 && type != BUTTON_TYPE::AttackAfterJoin;
    SetWidgetVisible(kEdit, editable);
    EnableWidgt(kEdit, editable);
    scheduleUpdate();
    update(0);
}

void FactionFightTeamCellView::Widen() {
    Widget& background = Get(kBackground);
    const Size size = background.getContentSize();
    // A card 300 wide with its anchor at 0.5 becomes 607 wide (300 + 7 + 300), and its x moves by
    // 307 * 0.5 = 153.5. Growth starts from the present width, so a second call on the same card
    // would widen it again.
    const float wider = size.width + MAX_TEAM_OFFSET_SPLIT;
    background.setContentSize({size.width + wider, size.height});
    background.setPositionX(background.getPosition().x + wider * background.getAnchor().x);  // its left edge stays
}

void FactionFightTeamCellView::ShowCoolDown() {
    const bool shown = HasJoinedFactionWar() && m_deadCoolDown != 0;
    SetWidgetVisible(kCoolDown, shown);
    if (shown) SetText(kCoolDown, FormatMSG(kCoolDownText, m_deadCoolDown));
}

void FactionFightTeamCellView::update(float dt) {
    m_elapsed += dt;
    // Frame times add up until a second is full, so the cooldown drops by one about once a second
    // whatever the frame rate.
    if (m_elapsed < 1) return;
    m_elapsed = 0;
    // A hidden label stops the count: either the war isn't joined or the cooldown has run out.
    // ShowCoolDown hides it when the last step takes 1 to 0.
    if (!GetWidgetVisible(kCoolDown)) return;
    if (m_deadCoolDown > 0) --m_deadCoolDown;
    ShowCoolDown();
}

void FactionFightTeamCellView::OnEventEdit() {
    PackSend& send = *PackSend::singleton();
    switch (m_type) {
    case BUTTON_TYPE::Cancel:
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_REMOVE_TEAM_G2C::kKey});
        send.SendFactionCancelTeam(m_team.teamId);
        break;
    case BUTTON_TYPE::SetAttack:
        TimeLostView::OpenTimeLostView({MSG_CG_FACTION_SET_ATTACKT_TEAM_G2C::kKey});
        send.SendFactionSetAttackTeam(m_team.teamId);
        break;
    case BUTTON_TYPE::AttackBeforeJoin:
        // The switch calls Refresh, which takes this very card off its parent and builds a new
        // one, so nothing of the card may be used after this call.
        if (FactionFightTeamView* list = GuiMgr::Find<FactionFightTeamView>()) list->OnclickSwitch();
        break;
    case BUTTON_TYPE::AttackAfterJoin: break;
    }
}

void FactionFightTeamCellView::OnTap(int tag) {
    if (tag == kEdit) OnEventEdit();
}

void FactionFightTeamView::InitView() {
    // InitData only appends, so the teams of an earlier opening have to go here or they would be
    // listed twice.
    ClearTeamData();
    if (!m_table) {
        m_table = RowList<FactionFightTeamCellView>::In(
            Get(kTablePanel),
            [this](FactionFightTeamCellView& card, int index) {
                const auto* team = ElementAt(m_teams, static_cast<size_t>(index));
                if (team) card.InitView(*team, static_cast<unsigned>(index), ListButtonType());
            },
            {.columns = MAX_SHOW_TEAM_NUM_H, .gap = MAX_TEAM_OFFSET_SPLIT});
        AddScrollViewTopBottomBorder(*m_table, kCovers);
    }
    m_table->SetCount(0);
    const bool joined = HasJoinedFactionWar();
    SetWidgetVisible(kAddTeam, !joined);
    EnableWidgt(kAddTeam, !joined);
}

FactionFightTeamCellView::BUTTON_TYPE FactionFightTeamView::ListButtonType() {
    using enum FactionFightTeamCellView::BUTTON_TYPE;
    if (!m_isCancelTeam) return SetAttack;
    if (!HasJoinedFactionWar()) return Cancel;
    // A cancel mode left on from before joining is switched off here, and the cards offer
    // SetAttack again.
    m_isCancelTeam = false;
    return SetAttack;
}

void FactionFightTeamView::InitData(const Received<MSG_CG_FACTION_GET_ALL_TEAM_G2C>& reply) {
    if (reply->result != 0) return;
    for (const auto& record : reply.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(reply->count)) AddTeamInfo(&record);
    Refresh();
}

void FactionFightTeamView::InitData(const Received<MSG_CG_FACTION_CREATE_TEAM_G2C>& reply) {
    if (reply->result != 0) return;
    const auto records = reply.Records<_tagCLIENT_FACTION_TEAM_INFO_PACKET>(reply->count);
    for (const auto& record : records) AddTeamInfo(&record);
    if (!records.empty()) SetDefaultAttackTeam();
    Refresh();
}

void FactionFightTeamView::AddTeamInfo(const _tagCLIENT_FACTION_TEAM_INFO_PACKET* record) {
    if (record) m_teams.push_back(_tagFactionTeamInfoClient::From(*record));
}

void FactionFightTeamView::Refresh() {
    // Sorted before SetCount, because a row takes its team and its number from the position in
    // m_teams.
    std::ranges::stable_sort(m_teams, [](const auto& a, const auto& b) { return SortTeamByCreateTime(&a, &b); });
    if (m_table) m_table->SetCount(static_cast<int>(m_teams.size()));
    const _tagFactionTeamInfoClient* attack = GetAttackTeamInfo();
    // Without an attack team the wide card is built from m_empty, so the panel isn't left bare.
    if (!attack) {
        ShowTip(kNoAttackTeam);
        attack = &m_empty;
    }
    if (FactionFightTeamCellView* old = m_attackCard.get()) old->removeFromParent();
    Widget& panel = Get(kAttackPanel);
    using enum FactionFightTeamCellView::BUTTON_TYPE;
    FactionFightTeamCellView* card = FactionFightTeamCellView::AddFactionFightTeamCellView(
        &panel, attack, 0, HasJoinedFactionWar() ? AttackAfterJoin : AttackBeforeJoin);
    if (card) card->Widen();
    m_attackCard = card;
}

void FactionFightTeamView::RemoveTeam(unsigned teamId) {
    const auto found = std::ranges::find(m_teams, teamId, &_tagFactionTeamInfoClient::teamId);
    // An unknown id changes nothing. Pointers from GetAttackTeamInfo must not be used after the
    // erase.
    if (found != m_teams.end()) m_teams.erase(found);
}

void FactionFightTeamView::SetAttackTeam(unsigned teamId) {
    for (_tagFactionTeamInfoClient& team : m_teams) {
        // Each flag is written, so the former attack team loses its mark: with ids 3, 5 and 8, id
        // 5 gives 0, 1, 0. An unknown id clears them all and leaves the manager's own heroes as
        // they were.
        team.attack = team.teamId == teamId ? 1 : 0;
        if (team.attack != 0) FactionFightEnemyDataManager::singleton()->SetSelfTeamHeros(team.heroIds);
    }
}

void FactionFightTeamView::SetDefaultAttackTeam() {
    if (m_teams.empty() || GetAttackTeamInfo()) return;
    TimeLostView::OpenTimeLostView({MSG_CG_FACTION_SET_ATTACKT_TEAM_G2C::kKey});
    // Only asks for it: the flags change in SetAttackTeam, so GetAttackTeamInfo still gives null
    // right after this call.
    PackSend::singleton()->SendFactionSetAttackTeam(m_teams.front().teamId);
}

const _tagFactionTeamInfoClient* FactionFightTeamView::GetAttackTeamInfo() const {
    const auto found = std::ranges::find_if(m_teams, [](const auto& team) { return team.attack != 0; });
    return found != m_teams.end() ? &*found : nullptr;
}

bool FactionFightTeamView::IsHeroInTeam(unsigned heroId) const {
    return std::ranges::any_of(
        m_teams, [heroId](const auto& team) { return std::ranges::find(team.heroIds, heroId) != team.heroIds.end(); });
}

void FactionFightTeamView::OnclickSwitch() {
    m_isCancelTeam = !m_isCancelTeam;
    Refresh();
}

void FactionFightTeamView::OnTap(int tag) {
    switch (tag) {
    case kAddTeam:
        // Over this list, which lies at the title bar's height.
        if (OpenTeamInfoView(TEAM_TYPE::FactionWar)) {
            if (TeamInfoView* lineUp = GuiMgr::Find<TeamInfoView>()) lineUp->setZOrder(kZTitle);
        }
        break;
    case kOk:
        if (const _tagFactionTeamInfoClient* attack = GetAttackTeamInfo()) {
            // attack points into m_teams, so it is handed over before the list is closed.
            if (FactionFightHomePageView* home = GuiMgr::Find<FactionFightHomePageView>())
                home->UpdateAttackTeamInfo(attack);
        }
        GuiMgr::Close<FactionFightTeamView>();
        break;
    }
}
