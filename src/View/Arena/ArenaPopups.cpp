/*
 * Holds the smaller windows around the arena: the rules with their reward band, a contestant's
 * team, the ranking, the fight records, the sharing of a replay and the notice of a new place. The
 * rules, teams and ranking read ArenaManager when they are filled, while the record window keeps
 * its own copy of the reports it is given. Tapping a ranking row sends a request for the team, and
 * ShowEnmyInfo opens the team panel over the ranking by row index. A record row passes both names
 * and the replay id to the share window, which posts them to a chat channel.
 */
#include "View/Arena/ArenaPopups.h"

#include <algorithm>
#include <ctime>

#include "Common/Format.h"
#include "Common/Msg.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Battle/FightReplayManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "Render/Sprite.h"
#include "View/Arena/ArenaView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/PlayerHeadView2.h"
#include "View/Widgets/ScrollBorder.h"
#include "View/Widgets/StaticControl.h"

namespace {
enum InformationTag {
    kInformationBack = 1,
    kRulesScroll = 11,
    kInformationClose = 12,
    kBand = 111,
    kFirstAmount = 221,  // 223, 225
    kOwnReward = 2723,
};
enum TeamTag { kTeamHead = 1, kTeamName = 2, kTeamPlace = 3, kTeamPower = 4, kFirstHero = 5, kTeamLevel = 101 };
enum RankingTag { kRankingList = 100, kRankingTitle = 11, kRankingCancel = 13, kRankingClose = 20 };
enum RankingCellTag {
    kCellBack = 1,
    kCellRank = 11,
    kCellHead = 12,
    kCellLevel = 13,
    kCellName = 14,
    kCellPlace = 15,
    kCellRankImage = 17,
    kCellRankIcon = 171,
};
enum RecordTag { kRecordBack = 1, kRecordClose = 2, kRecordList = 3 };
enum RecordCellTag {
    kRecordCellBack = 1,
    kResultIcon = 11,
    kPlaceLine = 12,
    kResultLine = 14,
    kNameLine = 131,
    kFirstLine = 3071,
    kTime = 5318,
    kShare = 5657,
    kReplay = 5659,
};
enum ShareTag { kShareBack = 1, kShareClose = 2, kShareText = 5672, kWorld = 5667, kFaction = 5669 };
enum NewPlaceTag { kEffect = 11, kOldPlace = 115, kNewPlace = 117, kRise = 119, kDiamonds = 121 };
enum Text : uint32_t {
    kPlaceAfterWin = 10177,
    kPlaceAfterLoss = 10178,
    kDefendedAgainst = 10170,
    kDefenceLost = 10171,
    kChallenged = 10727,
    kChallengeWon = 10728,
    kChallengeLost = 10729,
    kNoReports = 10192,
    kShareDescription = 644,
    kShareMessage = 11129,
};

constexpr float kTeamHeroScale = 0.58F;
constexpr float kStarScale = 1.5F;
constexpr float kStarShift = -5;
constexpr float kChallengeHeadScale = 0.55F;
constexpr float kRankingHeadScale = 0.5F;
constexpr float kRowHeadScale = 0.6F;
constexpr float kNewPlaceEffectScale = 0.7F;
constexpr Vec2 kNewPlaceEffectAt{116, 103};
constexpr int kTeamZ = 100;
constexpr uint32_t kShownTimeShift = 28800;  // the server's clock is eight hours behind the shown one
constexpr float kResultGap = 6;
constexpr float kNameShiftWithoutFirst = 40;
constexpr float kLineEndMargin = 14;
// ArenaRecordCellView saves the layout's colours by position in this array and restores them the
// same way, so the saving and restoring loops must both run over it.
constexpr std::array kLines{kFirstLine, kNameLine, kResultLine, kPlaceLine};
constexpr Color3 kDark{70, 0, 0};
constexpr Color3 kOpponent{172, 0, 0};
constexpr Size kRulesWithOwn{633, 718};
constexpr Size kRulesWithoutOwn{633, 653};

constexpr const char* kRankBacks[] = {"n_icon_douxiantai_diban_first.png", "n_icon_douxiantai_diban_second.png",
                                      "n_icon_douxiantai_diban_third.png"};
constexpr const char* kRankIcons[] = {"n_icon_arena_first.png", "n_icon_arena_second.png", "n_icon_arena_third.png"};
constexpr ScrollBorderLook kRankingCovers{.top = "n_bg_cover_arenalist_up.png",
                                          .bottom = "n_bg_cover_arenalist_down.png"};

// Takes an index from 0 for both lists. The ranking is looked up by place, counted from 1, so
// index 0 asks for place 1; the challenge list uses the index as it is.
const ArenaContestant* ContestantOf(size_t index, ArenaList list) {
    const ArenaManager& arena = *ArenaManager::singleton();
    return list == ArenaList::Challenge ? arena.GetContestantInChallengeList(index)
                                        : arena.GetContestantInRanking(index + 1);
}
}  // namespace

// The rules

void ArenaInformation::OpenInfo() {
    GuiMgr::Open<ArenaInformation>(
        [](ArenaInformation& info) { info.InitView(ArenaManager::singleton()->getMyPlacePos()); });
}

void ArenaInformation::InitView(uint32_t place) {
    // A place of 0 means the player has none: the own reward is hidden and the scrolled area
    // shrinks from 718 to 653 in height.
    SetWidgetVisible(kOwnReward, place != 0);
    auto& scroll = Get<ScrollView>(kRulesScroll);
    scroll.setInnerSize(place != 0 ? kRulesWithOwn : kRulesWithoutOwn);
    const ParserManager& tables = *ParserManager::singleton();
    // Searches for the first band whose last place is not before the player's, which relies on the
    // table being sorted by last place. Running past the table's end gives null and stops the
    // search, leaving the labels untouched for a place beyond the last band.
    for (size_t i = 0;; ++i) {
        const _tagRES_ARENA_RANKING_GIFT* band = tables.Get_RES_ARENA_RANKING_GIFT_DataByIndex(i);
        if (!band) return;
        if (band->lastPlace < place) continue;
        // The first three rows stand for single places and show one number; later rows show a
        // range that starts after the row before. With last places 1, 2, 3 and 10, place 7 stops
        // at the fourth row and shows "4-10".
        const _tagRES_ARENA_RANKING_GIFT* before =
            i >= 3 ? tables.Get_RES_ARENA_RANKING_GIFT_DataByIndex(i - 1) : nullptr;
        SetText(kBand, before ? StringWithFormat("%d-%d", before->lastPlace + 1, band->lastPlace)
                              : StringWithFormat("%d", band->lastPlace));
        // The amount labels lie two tags apart, so the third reward goes to 221 + 2 * 2 = 225.
        for (size_t reward = 0; reward < std::size(band->rewards); ++reward)
            SetNumber(kFirstAmount + 2 * static_cast<int>(reward), band->rewards[reward].count);
        return;
    }
}

void ArenaInformation::OnTap(int tag) {
    if (tag == kInformationBack || tag == kInformationClose) GuiMgr::Close<ArenaInformation>();
}

// A contestant's team

ArenaEnmyTeamInfoView* ArenaEnmyTeamInfoView::Open(Node& parent, size_t index, ArenaList list) {
    // Checked before anything is created, so an index with no contestant opens no empty panel.
    if (!ContestantOf(index, list)) return nullptr;
    ArenaEnmyTeamInfoView* view = CreateGameUILayer();
    if (!view) return nullptr;
    view->InitView(index, list);
    return parent.addChild(view, kTeamZ);
}

void ArenaEnmyTeamInfoView::InitTeamInfo(size_t index, ArenaList list) {
    const ArenaContestant* contestant = ContestantOf(index, list);
    if (!contestant) return;
    Widget& panel = Get(kTeamHead);
    // The head is added under this tag, so filling the panel again replaces the old head instead
    // of stacking a second one on it.
    panel.removeNodeByTag(kTeamHead);
    const float scale = list == ArenaList::Challenge ? kChallengeHeadScale : kRankingHeadScale;
    if (Sprite* head = StaticControl::createMaskedSprite(Sprite::create(Hero::GetHeroHeadName(contestant->headCode)),
                                                         "n_bg_player2.png", scale)) {
        head->setAnchor({0.5F, 0.5F});
        head->setPosition(panel.getLocalBox().center());
        panel.addNode(head, 0, kTeamHead);
    }
    SetNumber(kTeamLevel, contestant->level);
    SetText(kTeamName, contestant->name);
    // Fight values are keyed as the lists are: by index for the challenge list, by place for the
    // ranking. The third ranking row has index 2 and key 3.
    const size_t key = list == ArenaList::Challenge ? index : index + 1;
    SetNumber(kTeamPower, ArenaManager::singleton()->GetFightValue(key, list));
    SetNumber(kTeamPlace, contestant->rank);
    for (size_t position = 0; position < kTeamSize; ++position) {
        // The slots are filled in reverse: in a team of five, position 0 goes to tag 9 and
        // position 4 to tag 5.
        const int tag = kFirstHero + static_cast<int>(kTeamSize - 1 - position);
        const uint32_t heroId = contestant->heroIds[position];
        if (heroId == 0) {
            Place<Node>(tag, nullptr);
            continue;
        }
        const _tagSERVER_HERO_INFO& hero = contestant->HeroRecordOf(heroId);
        HeroHeadView* head = Place(
            tag, HeroHeadView::AddHeroHead({heroId, hero.level, hero.star, hero.quality}, heroId, kTeamHeroScale));
        if (head) head->ScaleStar(kStarScale, kStarShift);
    }
}

void ArenaEnmyTeamInfoView::touchEvent(Widget* /*sender*/, TouchPhase phase) {
    if (phase == TouchPhase::Began) removeFromParent();
}

// The ranking

void ArenaRankingCellView::InitView(int index) {
    // Rows count from 0 and places from 1. If the ranking has no entry for the row, its texts and
    // head are left alone, but the background and medal below are still set by index.
    if (const ArenaContestant* entry =
            ArenaManager::singleton()->GetContestantInRanking(static_cast<size_t>(index) + 1)) {
        SetNumber(kCellRank, index + 1);
        SetNumber(kCellLevel, entry->level);
        SetText(kCellName, entry->name);
        SetNumber(kCellPlace, entry->rank);
        Place(kCellHead, PlayerHeadView2::AddPlayerHeadView2(entry->headCode, kRowHeadScale));
    }
    // Rows 0 to 2 show a medal in place of the number; row 3 is the first to show its number, 4.
    // Both visibilities are set each time, so a row filled again for another index does not keep
    // the wrong one.
    const bool medal = index >= 0 && index < static_cast<int>(std::size(kRankIcons));
    SetWidgetVisible(kCellRank, !medal);
    SetWidgetVisible(kCellRankImage, medal);
    SetPicture(kCellBack, medal ? kRankBacks[index] : "n_icon_douxiantai_pt.png");
    if (medal) SetPicture(kCellRankIcon, kRankIcons[index]);
}

void AreanRankingListView::InitView() {
    m_list =
        AreanRankingTabelView::In(Get(kRankingList), [](ArenaRankingCellView& row, int index) { row.InitView(index); });
    m_list->OnTapped([](ArenaRankingCellView&, int index) {
        // The entry is looked up at the moment of the tap, so the request names whoever holds that
        // place in ArenaManager then, and a place that has become empty sends nothing.
        const ArenaContestant* entry =
            ArenaManager::singleton()->GetContestantInRanking(static_cast<size_t>(index) + 1);
        if (entry) PackSend::singleton()->SendRequestArenaTeamInfo(1, entry->roleId, static_cast<uint32_t>(index) + 1);
    });
    m_list->SetCount(static_cast<int>(ArenaManager::singleton()->GetContestantInRankingSize()));
    AddScrollViewTopBottomBorder(*m_list, kRankingCovers);
}

void AreanRankingListView::ShowEnmyInfo(int index) {
    // A negative index has to be stopped before the cast, which would turn it into a huge positive
    // one.
    if (index >= 0) ArenaEnmyTeamInfoView::Open(*this, static_cast<size_t>(index), ArenaList::Ranking);
}

void AreanRankingListView::OnTap(int tag) {
    if (tag == kRankingCancel || tag == kRankingClose) GuiMgr::Close<AreanRankingListView>();
}

// The records

bool ArenaRecordView::LessTime(const _tagCLIENT_PKREPORT_INFO_PACKET& a, const _tagCLIENT_PKREPORT_INFO_PACKET& b) {
    // The high part decides and the low part only breaks a tie: high 1 with low 5 is later than
    // high 0 with low 900.
    if (a.timeHigh != b.timeHigh) return a.timeHigh < b.timeHigh;
    return a.timeLow < b.timeLow;
}

void ArenaRecordView::OpenArenaRecordView(std::span<const _tagCLIENT_PKREPORT_INFO_PACKET> reports) {
    // With no reports there is only the tip, and a record window already open stays as it is.
    // Otherwise the old window is closed first, so that the new one is built from these reports.
    if (reports.empty()) return ShowTip(kNoReports);
    GuiMgr::Close<ArenaRecordView>();
    GuiMgr::Open<ArenaRecordView>([reports](ArenaRecordView& view) { view.InitDate(reports); });
}

void ArenaRecordView::InitDate(std::span<const _tagCLIENT_PKREPORT_INFO_PACKET> reports) {
    m_reports.assign(reports.begin(), reports.end());
    // Sorted oldest first and then read from the back: with five reports, row 0 takes element 4.
    // Reports of equal time keep their order here, so the one that came later in the span stands
    // higher in the list. The rows read m_reports by index, so it has to stay unchanged while the
    // list is shown.
    std::ranges::stable_sort(m_reports, LessTime);
    // The newest on top.
    m_list = RowList<ArenaRecordCellView>::In(Get(kRecordList), [this](ArenaRecordCellView& row, int index) {
        row.InitView(m_reports[m_reports.size() - 1 - static_cast<size_t>(index)]);
    });
    m_list->SetCount(static_cast<int>(m_reports.size()));
}

void ArenaRecordView::OnTap(int tag) {
    if (tag == kRecordBack || tag == kRecordClose) GuiMgr::Close<ArenaRecordView>();
}

bool ArenaRecordCellView::init() {
    // The name's position and the line colours are saved before the first InitView, which changes
    // both. Taken later, they would be those of the last report shown instead of the layout's.
    m_nameX = Get(kNameLine).getPosition().x;
    for (size_t line = 0; line < kLines.size(); ++line) m_laidOutColors[line] = Get<Label>(kLines[line]).getColor();
    return true;
}

void ArenaRecordCellView::InitView(const _tagCLIENT_PKREPORT_INFO_PACKET& report) {
    m_replayId = report.replayId;
    m_challenger = report.challenger != 0;
    m_opponent = report.opponentName.str();

    // The shift is added by hand and the result is broken down as UTC, so the device's own time
    // zone has no effect: a low part of 0 reads 1970-01-01 08:00:00. Using local time here would
    // shift it a second time.
    const std::time_t shown = static_cast<std::time_t>(report.timeLow) + kShownTimeShift;
    std::tm broken{};
    gmtime_r(&shown, &broken);
    std::array<char, 32> time{};
    std::strftime(time.data(), time.size(), "%Y-%m-%d %H:%M:%S", &broken);
    SetText(kTime, time.data());

    for (const int tag : {kShare, kReplay}) {
        SetWidgetVisible(tag, report.hasReplay != 0);
        EnableWidgt(tag, report.hasReplay != 0);
    }
    const bool won = report.won != 0;
    SetPicture(kResultIcon, won ? "n_icon_pkwin.png" : "n_icon_pklose.png");
    SetPicture(kRecordCellBack, won ? "n_bg_pkwin.png" : "n_bg_pklost.png");
    SetText(kFirstLine, GetMSG(kChallenged));
    SetWidgetVisible(kFirstLine, m_challenger);
    SetText(kNameLine, StringWithFormat("%s", m_opponent.c_str()));
    if (m_challenger) {
        SetText(kResultLine, GetMSG(won ? kChallengeWon : kChallengeLost));
    } else {
        // Only a successful defence puts the opponent's name into this line as well; the other
        // three texts are fixed.
        SetText(kResultLine, won ? FormatMSG(kDefendedAgainst, m_opponent.c_str()) : GetMSG(kDefenceLost));
    }
    // The place line belongs to a challenge that was won or a defence that was lost. A lost
    // challenge and a successful defence show none.
    const bool placeShown = m_challenger == won;
    SetWidgetVisible(kPlaceLine, placeShown);
    if (placeShown) SetText(kPlaceLine, FormatMSG(won ? kPlaceAfterWin : kPlaceAfterLoss, report.place));
    // A won fight is tinted; a lost one keeps the layout's colours, also in a row that showed a win before.
    for (size_t line = 0; line < kLines.size(); ++line) Get<Label>(kLines[line]).setColor(m_laidOutColors[line]);
    if (won) {
        for (const int tag : {kFirstLine, kResultLine, kPlaceLine}) Get<Label>(tag).setColor(kDark);
        Get<Label>(kNameLine).setColor(kOpponent);
    }

    // The lines follow one another along the row, the place line's text with its own space; a line that would pass
    // the row's end shrinks instead.
    const Rect back = Get(kRecordCellBack).getBoundingBox();
    const float end = back.origin().x + back.width - kLineEndMargin;
    // Puts a line at x, limits its width to what is left before the end, and returns its right
    // edge as the start for the next. With the end at 586, a line starting at 500 may take 86. One
    // starting at or beyond the end still gets a width of 1, so the limit never becomes zero or
    // negative. The texts must already be set, since the returned edge comes from the measured
    // box.
    const auto follow = [&](int tag, float x) {
        Label& line = Get<Label>(tag);
        line.setMaxWidth(std::max(end - x, 1.0F));
        line.setPositionX(x);
        return x + line.getBoundingBox().width;
    };
    // When the player was challenged, the first line is hidden and the name moves 40 to the left
    // to take up its room: a saved x of 200 becomes 160. Starting from the saved x, not the
    // current one, keeps the shift from adding up when the row is filled again.
    const float nameEnd = follow(kNameLine, GetWidgetVisible(kFirstLine) ? m_nameX : m_nameX - kNameShiftWithoutFirst);
    follow(kPlaceLine, follow(kResultLine, nameEnd + kResultGap));
}

void ArenaRecordCellView::OnTap(int tag) {
    if (tag == kReplay) return FightReplayManager::singleton()->PlayReplay(m_replayId);
    if (tag != kShare) return;
    const std::string own = Player::singleton()->GetRoleName();
    // The share text names the challenger first, so the player's own name comes first only for a
    // fight the player started.
    if (m_challenger) {
        ArenaShareView::OpenArenaShareView(own, m_opponent, m_replayId);
    } else {
        ArenaShareView::OpenArenaShareView(m_opponent, own, m_replayId);
    }
}

// Sharing

void ArenaShareView::OpenArenaShareView(std::string challenger, std::string defender, uint32_t replayId) {
    // The lambda holds the parameters by reference and moves the names out of them, so it has to
    // run once and before this function returns.
    GuiMgr::Open<ArenaShareView>(
        [&](ArenaShareView& view) { view.InitView(std::move(challenger), std::move(defender), replayId); });
}

void ArenaShareView::InitView(std::string challenger, std::string defender, uint32_t replayId) {
    m_challenger = std::move(challenger);
    m_defender = std::move(defender);
    m_replayId = replayId;
    SetText(kShareText, FormatMSG(kShareDescription, m_challenger.c_str(), m_defender.c_str()));
}

void ArenaShareView::OnTap(int tag) {
    switch (tag) {
    case kShareBack:
    case kShareClose: GuiMgr::Close<ArenaShareView>(); break;
    case kWorld: Share(eCHATMSG_TYPE::World); break;
    case kFaction: Share(eCHATMSG_TYPE::Faction); break;
    }
}

void ArenaShareView::Share(eCHATMSG_TYPE channel) {
    // The replay travels beside the text as a link of its own type with the replay id; the text
    // itself carries just the two names. The window closes right after sending, whatever becomes
    // of the message.
    PackSend::singleton()->SendChatMsg(channel, FormatMSG(kShareMessage, m_challenger.c_str(), m_defender.c_str()), 0,
                                       {}, eCHATMSG_LINK_TYPE::Replay, m_replayId);
    GuiMgr::Close<ArenaShareView>();
}

// A new best place

void ArenaPKNewPlaceView::OpenArenaPKNewPlaceView(uint32_t oldPlace, uint32_t newPlace, uint32_t diamonds) {
    // Without an arena screen the notice is dropped, not kept for later.
    ArenaView* arena = GuiMgr::Find<ArenaView>();
    if (!arena) return;
    // On the arena screen, so that it waits there while a battle hides that screen.
    GuiMgr::OpenOn<ArenaPKNewPlaceView>(
        *arena, [&](ArenaPKNewPlaceView& view) { view.InitView(oldPlace, newPlace, diamonds); });
}

void ArenaPKNewPlaceView::InitView(uint32_t oldPlace, uint32_t newPlace, uint32_t diamonds) {
    SetNumber(kOldPlace, oldPlace);
    SetNumber(kNewPlace, newPlace);
    // A smaller number is a better place, so going from 120 to 95 shows a rise of 25. Widening to
    // a signed 64-bit value first lets a larger new place give a negative number, where unsigned
    // 32-bit subtraction would wrap round.
    SetNumber(kRise, static_cast<int64_t>(oldPlace) - newPlace);
    SetNumber(kDiamonds, diamonds);
    LightObjectView* light =
        LightObjectView::CreateLightObject(eTAG_VIEWSPECIALEFFECT::PopupRays, &Get(kEffect), kNewPlaceEffectAt,
                                           {.type = ELightType::Kept, .rotation = 360});
    if (light) light->setScale(kNewPlaceEffectScale);
}

void ArenaPKNewPlaceView::touchEvent(Widget* /*sender*/, TouchPhase phase) {
    // Closes when the touch ends, wherever it lands on the window, while the team panel already
    // goes when a touch begins.
    if (phase == TouchPhase::Ended) GuiMgr::Close<ArenaPKNewPlaceView>();
}
