/*
 * Draws the ranking screen, pages through its lists and asks the server for the card of a tapped
 * row. The rows hold no data of their own: they read RankingListManager, or ArenaManager for the
 * arena ranking, by index when they are filled. The two InitView overloads of RankingListView open
 * a page. They set the current type first, then rebuild the list, then the titles and arrows.
 * Which overload applies follows from m_bar, so the bar has to change before a page is opened.
 * ShowInfo leaves behind either a ranking entry or an arena rank for the card to pick up.
 */
#include "View/Ranking/RankingListView.h"

#include "Common/Format.h"
#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Controller/SoundMgr.h"
#include "Data/GetMSG.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/Arena.h"
#include "Model/Protocol/Ranking.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/ServerConstants.h"
#include "Model/Requests/PackSend.h"
#include "View/Faction/GuiMgrFaction.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/TimeLostView.h"

namespace {
// Each arrow has a second tag for the area around it. ShowTitles switches both together and OnTap
// treats them alike, so a new arrow needs both.
enum Tag {
    kBackground = 1,
    kLeftTitle = 11,
    kTitle = 12,
    kRightTitle = 13,
    kPrevious = 14,
    kNext = 15,
    kPreviousArea = 16,
    kNextArea = 17,
    kTitlePanel = 18,
    kPersonal = 5487,
    kPersonalMark = 5489,
    kFaction = 5495,
    kFactionMark = 5497,
};
enum CellTag {
    kRowBack = 1,
    kPlace = 11,
    kHead = 12,
    kLevel = 13,
    kName = 14,
    kValue = 15,
    kMedal = 17,
    kMedalIcon = 171,
};
enum Text : uint32_t {
    kPowerCaption = 10726,
    kLevelCaption = 10724,
    kVipCaption = 10725,
    kMembers = 10828,
    kFactionLevelCaption = 11067,
    kFactionScoreCaption = 11068,
    kNoFactions = 11110,
};

// Upper limits on the rows shown for the arena and faction lists. The other player rankings show
// as many rows as the manager holds.
constexpr size_t kArenaRows = 50;
constexpr size_t kFactionRows = 20;
constexpr float kHeadScale = 0.6F;
constexpr float kBadgeRise = 2;
constexpr const char* kTitleEffect = "uieffect_paihangbang_sijin";
constexpr const char* kMedalBacks[] = {"n_bg_paihangbang_first.png", "n_bg_paihangbang_second.png",
                                       "n_bg_paihangbang_third.png"};
constexpr const char* kMedals[] = {"n_icon_arena_first.png", "n_icon_arena_second.png", "n_icon_arena_third.png"};
constexpr const char* kPlainBack = "n_bg_paihangbang_pt.png";
constexpr ScrollBorderLook kCovers{.top = "n_bg_zhezhao_paihangbang_up.png",
                                   .bottom = "n_bg_zhezhao_paihangbang_down.png"};

// Ends of the player paging. Move and Shifted step by adding to the enum's number, so the rankings
// between these two must be numbered without gaps.
constexpr auto kFirst = RankingList_Type::Arena;
constexpr auto kLast = RankingList_Type::Vip;

// Does no range check. InitView calls it only for a neighbour that exists, never with -1 on the
// first ranking or 1 on the last.
RankingList_Type Shifted(RankingList_Type type, int step) {
    return static_cast<RankingList_Type>(static_cast<int>(type) + step);
}

// The arena ranking ends in the default branch and gets an empty text; its rows hide the value
// widget anyway.
std::string ValueOf(RankingList_Type type, const RankingList& entry) {
    switch (type) {
    case RankingList_Type::FightPower:
        return StringWithFormat("%s:%d", GetMSG(kPowerCaption).c_str(), entry.getFightPower());
    case RankingList_Type::Level: return StringWithFormat("%s:%d", GetMSG(kLevelCaption).c_str(), entry.getRoleLvl());
    case RankingList_Type::Vip: return StringWithFormat("%s:%d", GetMSG(kVipCaption).c_str(), entry.getVIPLvl());
    default: return {};
    }
}

// GetFactionByIndex is told no ranking type, so the rows depend on the order this sort leaves. It
// has to run before the list is filled.
void SortFactions(RankingList_Type_Faction type) {
    RankingListManager& rankings = *RankingListManager::singleton();
    if (type == RankingList_Type_Faction::Level) {
        rankings.SortFactionRankListByLevel();
    } else {
        rankings.SortFactionRankListByScore();
    }
}
}  // namespace

// False means that no screen was opened, either because the level is too low, which shows a tip,
// or because GuiMgr could not open it. A level equal to the required one is enough.
bool OpenRankingListView() {
    const uint32_t level = GetConstValue(kConstRankingLevel);
    if (Player::singleton()->GetRoleLevel() < level) {
        FloatMsgView::AddTips(FormatMSG(Msg::kNeedsLevel, level));
        return false;
    }
    if (!GuiMgr::Open<RankingListView>()) return false;
    GuiMgr& gui = *GuiMgr::singleton();
    gui.ReLoadTitleUI(false);
    gui.SetTitlePanelShown(false);
    // The wait is keyed to the reply for the player lists; the faction request sent below is not
    // part of the key.
    TimeLostView::OpenTimeLostView({MSG_CW_RANKINGLIST_W2C::kKey});
    PackSend& send = *PackSend::singleton();
    // All serves as the end mark: the loop asks for each type numbered from 0 up to the one before
    // it.
    for (int type = 0; type < static_cast<int>(RankingList_Type::All); ++type)
        send.SendRankingList(static_cast<RankingList_Type>(type));
    send.SendRankingListFaction();
    return true;
}

// Shows the title panel that OpenRankingListView hid. The lists are emptied here, so nothing may
// rely on manager entries after the close; the entry kept for the card is a copy for that reason.
void RankingListView::BeforeClose() {
    RankingListManager::singleton()->Clear(RankingList_Type::All);
    GuiMgr::singleton()->SetTitlePanelShown(true);
}

// The arena ranking is counted from ArenaManager and cut: 73 contestants give 50 rows, 12 give 12.
// Move also uses this count to decide whether a ranking can be paged to.
size_t RankingListView::RowCount(RankingList_Type type) {
    if (type == RankingList_Type::Arena)
        return std::min(ArenaManager::singleton()->GetContestantInRankingSize(), kArenaRows);
    return RankingListManager::singleton()->GetSize(type);
}

size_t RankingListView::FactionRowCount() {
    return std::min(RankingListManager::singleton()->GetFactionSize(), kFactionRows);
}

// Sets up titles, marks and bar for the first ranking but creates no list. m_list stays null until
// an InitView call, which is why ShowList tests it.
bool RankingListView::init() {
    Widget& title = Get(kTitlePanel);
    m_light = LightObjectView::CreateLightObject(&title, kTitleEffect, title.getLocalBox().center(),
                                                 {.type = ELightType::Kept, .action = "Animation1"});
    ShowTitles(" ", RankingListManager::GetRankingListTitle(kFirst), " ", true, false);
    SetWidgetVisible(kPersonalMark, true);
    SetWidgetVisible(kFactionMark, false);
    m_bar = RankingBar::Personal;
    return true;
}

// Replaces the whole list instead of refilling it. The row callback reads m_bar, m_type and
// m_factionType when a row is filled, not when the list is made, so all three must be right before
// this is called.
void RankingListView::ShowList(int count) {
    if (m_list) m_list->removeFromParent();
    m_list = RankingTabelView::In(Get(kBackground), [this](RankingCellView& row, int index) {
        if (m_bar == RankingBar::Personal) {
            row.InitView(index, m_type);
        } else {
            row.InitView(index, m_factionType);
        }
    });
    m_list->OnTapped([this](RankingCellView&, int index) { ShowInfo(index); });
    m_list->SetCount(count);
    AddScrollViewTopBottomBorder(*m_list, kCovers);
}

// `first` and `last` say that there is no page on that side. The arrow and its area are then both
// hidden and disabled, so that the empty edge takes no taps.
void RankingListView::ShowTitles(std::string left, std::string middle, std::string right, bool first, bool last) {
    SetText(kLeftTitle, std::move(left));
    SetText(kTitle, std::move(middle));
    SetText(kRightTitle, std::move(right));
    for (const int tag : {kPrevious, kPreviousArea}) {
        SetWidgetVisible(tag, !first);
        EnableWidgt(tag, !first);
    }
    for (const int tag : {kNext, kNextArea}) {
        SetWidgetVisible(tag, !last);
        EnableWidgt(tag, !last);
    }
}

// All is refused, since it is no page of its own. The neighbour titles are looked up only where a
// neighbour exists; at the ends a blank takes their place.
void RankingListView::InitView(RankingList_Type type) {
    if (type >= RankingList_Type::All) return;
    m_type = type;
    ShowList(static_cast<int>(RowCount(type)));
    const bool first = type == kFirst;
    const bool last = type == kLast;
    ShowTitles(first ? " " : RankingListManager::GetRankingListTitle(Shifted(type, -1)),
               RankingListManager::GetRankingListTitle(type),
               last ? " " : RankingListManager::GetRankingListTitle(Shifted(type, 1)), first, last);
}

// Two pages only: Level has nothing on its left and Score nothing on its right, so one flag
// decides both ends. Sorting comes before ShowList because the rows are read by index.
void RankingListView::InitView(RankingList_Type_Faction type) {
    m_factionType = type;
    SortFactions(type);
    ShowList(static_cast<int>(FactionRowCount()));
    const bool byLevel = type == RankingList_Type_Faction::Level;
    ShowTitles(byLevel ? " " : RankingListManager::GetRankingListTitle(RankingList_Type_Faction::Level),
               RankingListManager::GetRankingListTitle(type),
               byLevel ? RankingListManager::GetRankingListTitle(RankingList_Type_Faction::Score) : " ", byLevel,
               !byLevel);
}

// The marks show which bar is active. Tapping the active one does nothing, so the player stays on
// the current page instead of going back to the first.
void RankingListView::OnTap(int tag) {
    switch (tag) {
    case kPrevious:
    case kPreviousArea: Move(-1); break;
    case kNext:
    case kNextArea: Move(1); break;
    case kPersonal:
        if (!GetWidgetVisible(kPersonalMark)) SelectBar(RankingBar::Personal);
        break;
    case kFaction:
        if (!GetWidgetVisible(kFactionMark)) SelectBar(RankingBar::Faction);
        break;
    }
}

// Steps one page left or right within the active bar. A step past either end returns before the
// sound: from Vip, +1 lies above kLast. An empty player ranking plays the sound but keeps the
// page, while an empty faction ranking gives a tip and still changes page.
void RankingListView::Move(int step) {
    const auto playSwitch = [this] {
        if (LightObjectView* light = m_light.get()) light->getLightEffect()->Play("Animation2");
    };
    if (m_bar == RankingBar::Faction) {
        // Counted as a signed int, so that a step back from 0 gives -1 and is caught by the test
        // below instead of wrapping round.
        const int target = static_cast<int>(m_factionType) + step;
        if (target < 0 || target > static_cast<int>(RankingList_Type_Faction::Score)) return;
        SoundMgr::singleton()->playEffect("ui_filter.mp3");
        if (RankingListManager::singleton()->GetFactionSize() == 0) ShowTip(kNoFactions);
        playSwitch();
        InitView(static_cast<RankingList_Type_Faction>(target));
        return;
    }
    const int target = static_cast<int>(m_type) + step;
    if (target < static_cast<int>(kFirst) || target > static_cast<int>(kLast)) return;
    SoundMgr::singleton()->playEffect("ui_filter.mp3");
    const auto type = static_cast<RankingList_Type>(target);
    // The first ranking is the arena's own list.
    if (RowCount(type) == 0) return;
    playSwitch();
    InitView(type);
}

// m_bar changes first because the rows choose their overload by it. Switching always lands on the
// first page of the bar, whatever page was open there before.
void RankingListView::SelectBar(RankingBar bar) {
    m_bar = bar;
    SetWidgetVisible(kPersonalMark, bar == RankingBar::Personal);
    SetWidgetVisible(kFactionMark, bar == RankingBar::Faction);
    if (bar == RankingBar::Personal) return InitView(kFirst);
    InitView(RankingList_Type_Faction::Level);
    if (RankingListManager::singleton()->GetFactionSize() == 0) ShowTip(kNoFactions);
}

void RankingListView::ShowInfo(int index) {
    if (m_bar == RankingBar::Faction) {
        OpenFactionRankingInfoView(static_cast<size_t>(index));
        return;
    }
    PackSend& send = *PackSend::singleton();
    if (m_type == RankingList_Type::Arena) {
        // Rows count from 0 and arena ranks from 1, so row 0 asks for rank 1.
        const uint32_t rank = static_cast<uint32_t>(index) + 1;
        const ArenaContestant* contestant = ArenaManager::singleton()->GetContestantInRanking(rank);
        if (!contestant) return;
        // With role id 0 no details are requested, so the wait is keyed to the team reply instead;
        // keyed to the details, it would wait for something never asked for here.
        const uint32_t roleId = contestant->roleId;
        // A player's card waits for the current details that the team's reply asks for.
        TimeLostView::OpenTimeLostView(
            {roleId != 0 ? MSG_CG_CHAR_CURDETAILINFO_G2C::kKey : MSG_CW_ARENA_TEAMINFO_W2C::kKey});
        send.SendRequestArenaTeamInfo(static_cast<uint8_t>(ArenaTeamKind::Ranking), roleId, rank);
        if (roleId != 0) send.SendRequestRankingListInfo(RankingList_Type::Arena, roleId, index);
        // Exactly one of entry and rank is kept and the other is cleared, so that the card cannot
        // mix this tap with an earlier one.
        setRankingInfo(std::nullopt);
        setArenaConInfo(rank);
        return;
    }
    const RankingList* entry = RankingListManager::singleton()->GetRankingListData(m_type, index);
    if (!entry) return;
    TimeLostView::OpenTimeLostView({MSG_CW_RANKINGLIST_TEAMINFO_W2C::kKey});
    setRankingInfo(*entry);
    setArenaConInfo(std::nullopt);
    send.SendRequestRankingListTeamInfo(m_type, entry->getRoleID(), index);
}

// When the model has nothing at this index, the row is still drawn with its place, level 0, no
// name and no head. Only the non-arena rankings log the gap.
void RankingCellView::InitView(int index, RankingList_Type type) {
    uint32_t level = 0;
    uint32_t headCode = 0;
    std::string name;
    std::string value;
    if (type == RankingList_Type::Arena) {
        const ArenaContestant* contestant =
            ArenaManager::singleton()->GetContestantInRanking(static_cast<size_t>(index) + 1);
        if (contestant) {
            level = contestant->level;
            headCode = contestant->headCode;
            name = contestant->name;
        }
    } else if (const RankingList* entry = RankingListManager::singleton()->GetRankingListData(type, index)) {
        level = entry->getRoleLvl();
        headCode = entry->getHeadCode();
        name = entry->getName();
        value = ValueOf(type, *entry);
    } else {
        logError("pRankingList==NULL");
    }
    SetWidgetVisible(kValue, type != RankingList_Type::Arena);
    SetNumber(kPlace, index + 1);
    SetNumber(kLevel, level);
    SetText(kName, name);
    SetText(kValue, value);
    Place(kHead, headCode != 0 ? PlayerHeadView2::AddPlayerHeadView2(headCode, kHeadScale) : nullptr);
    ShowPlace(index);
}

// A missing faction leaves the row as it is. The Level ranking shows the member count against its
// limit as its value, the Score ranking the score.
void RankingCellView::InitView(int index, RankingList_Type_Faction type) {
    const FactionRankingList* faction = RankingListManager::singleton()->GetFactionByIndex(index);
    if (!faction) return;
    SetWidgetVisible(kValue, true);
    SetNumber(kPlace, index + 1);
    SetNumber(kLevel, faction->getLevel());
    SetText(kName, faction->getFactionName());
    if (type == RankingList_Type_Faction::Level) {
        // The member text is built from its own message first and then set behind the caption,
        // hence the two nested formats.
        SetText(kValue,
                StringWithFormat("%s:%s", GetMSG(kFactionLevelCaption).c_str(),
                                 FormatMSG(kMembers, faction->getCurMemberNum(), faction->getLimitMember()).c_str()));
    } else {
        SetText(kValue, StringWithFormat("%s:%u", GetMSG(kFactionScoreCaption).c_str(), faction->getScore()));
    }
    HeroHeadView* badge = HeroHeadView::AddFactionHead(faction->getTag(), kNoTag, kHeadScale);
    // The badge is moved only if Place reports success, and relative to the position Place gave
    // it, so the raise must come afterwards.
    if (Place(kHead, badge)) badge->setPosition(badge->getPosition() + Vec2{0, kBadgeRise});
    ShowPlace(index);
}

// Rows 0 to 2 get a medal and its background; row 3 shows the number 4 on the plain one. Both
// widgets are set in either case, so a row filled again for another index keeps no old medal.
void RankingCellView::ShowPlace(int index) {
    // This range check also guards the reads of kMedalBacks and kMedals, which must stay equally
    // long.
    const bool medal = index >= 0 && index < static_cast<int>(std::size(kMedals));
    SetWidgetVisible(kPlace, !medal);
    SetWidgetVisible(kMedal, medal);
    SetPicture(kRowBack, medal ? kMedalBacks[index] : kPlainBack);
    if (medal) SetPicture(kMedalIcon, kMedals[index]);
}
