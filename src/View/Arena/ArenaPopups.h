#pragma once

#include <array>
#include <vector>

#include "Model/Arena/ArenaManager.h"
#include "Model/Protocol/Arena.h"
#include "Model/Protocol/SocialRecords.h"
#include "View/Framework/RowList.h"

// The rules and the reward band of the own place.
class ArenaInformation : public Screen<ArenaInformation> {
public:
    ArenaInformation() : Screen({.name = "ArenaInformation", .guideLimit = true, .unique = true, .z = kZPopup}) {}

    static void OpenInfo();
    void InitView(uint32_t place);

private:
    void OnTap(int tag) override;
};

// One contestant's team: from the challenge list or from the ranking. A touch anywhere closes it as it begins.
class ArenaEnmyTeamInfoView : public Screen<ArenaEnmyTeamInfoView> {
public:
    ArenaEnmyTeamInfoView() : Screen({.name = "ArenaEnmyTeamInfoView", .type = eUITYPE::ArenaEnmyTeamInfo}) {}

    // `index` is a challenge slot (0 to 2) or a rank index (0 to 99). Null when there is no such entry.
    static ArenaEnmyTeamInfoView* Open(Node& parent, size_t index, ArenaList list);
    void InitView(size_t index, ArenaList list) { InitTeamInfo(index, list); }
    void InitTeamInfo(size_t index, ArenaList list);

    void touchEvent(Widget* sender, TouchPhase phase) override;
};

// One place of the arena ranking.
class ArenaRankingCellView : public Screen<ArenaRankingCellView> {
public:
    ArenaRankingCellView() : Screen({.name = "ArenaRankingCellView"}) {}
    void InitView(int index);

private:
    void OnTap(int /*tag*/) override {}
};

using AreanRankingTabelView = RowList<ArenaRankingCellView>;

// The top hundred of the arena; a row shows that player's team.
class AreanRankingListView : public Screen<AreanRankingListView> {
public:
    AreanRankingListView()
        : Screen({.name = "AreanRankingListView",
                  .type = eUITYPE::AreanRankingList,
                  .openStyle = UIStyle::Popup,
                  .layout = "ArenaRankingListView.json",
                  .guideLimit = true,
                  .unique = true,
                  .z = kZPopup}) {}

    void InitView();
    void ShowEnmyInfo(int index);
    AreanRankingTabelView* getAreanRankingTabel() const { return m_list.get(); }

private:
    void OnTap(int tag) override;

    Ref<AreanRankingTabelView> m_list;
};

// One report of the own fights.
class ArenaRecordCellView : public Screen<ArenaRecordCellView> {
public:
    ArenaRecordCellView() : Screen({.name = "ArenaRecordCellView", .layout = "ArenaPKRecordCellView.json"}) {}
    bool init() override;
    void InitView(const _tagCLIENT_PKREPORT_INFO_PACKET& report);

private:
    void OnTap(int tag) override;

    uint32_t m_replayId = 0;
    bool m_challenger = false;
    std::string m_opponent;
    // The lines' place and colours in the layout, since a row is filled again for other fights.
    float m_nameX = 0;
    std::array<Color3, 4> m_laidOutColors{};  // of the first, name, result and place lines
};

// The own fights, the newest on top, each with its replay and a way to share it.
class ArenaRecordView : public Screen<ArenaRecordView> {
public:
    ArenaRecordView()
        : Screen({.name = "ArenaRecordView", .layout = "ArenaPKRecordView.json", .unique = true, .z = kZPopup}) {}

    // Shows the reports, or a tip when there are none.
    static void OpenArenaRecordView(std::span<const _tagCLIENT_PKREPORT_INFO_PACKET> reports);
    // Oldest first: by the time's high word, then its low word.
    static bool LessTime(const _tagCLIENT_PKREPORT_INFO_PACKET& a, const _tagCLIENT_PKREPORT_INFO_PACKET& b);
    void InitDate(std::span<const _tagCLIENT_PKREPORT_INFO_PACKET> reports);

private:
    void OnTap(int tag) override;

    std::vector<_tagCLIENT_PKREPORT_INFO_PACKET> m_reports;
    Ref<RowList<ArenaRecordCellView>> m_list;
};

// Posts a fight into the world or faction chat as a replay link.
class ArenaShareView : public Screen<ArenaShareView> {
public:
    ArenaShareView() : Screen({.name = "ArenaShareView", .unique = true, .z = kZConfirm}) {}

    static void OpenArenaShareView(std::string challenger, std::string defender, uint32_t replayId);
    void InitView(std::string challenger, std::string defender, uint32_t replayId);

private:
    void OnTap(int tag) override;
    void Share(eCHATMSG_TYPE channel);

    std::string m_challenger;
    std::string m_defender;
    uint32_t m_replayId = 0;
};

// A new best place, with its diamonds.
class ArenaPKNewPlaceView : public Screen<ArenaPKNewPlaceView> {
public:
    ArenaPKNewPlaceView() : Screen({.name = "ArenaPKNewPlaceView", .unique = true, .z = kZPopup}) {}

    // Only on the arena screen.
    static void OpenArenaPKNewPlaceView(uint32_t oldPlace, uint32_t newPlace, uint32_t diamonds);
    void InitView(uint32_t oldPlace, uint32_t newPlace, uint32_t diamonds);

    void touchEvent(Widget* sender, TouchPhase phase) override;
};
