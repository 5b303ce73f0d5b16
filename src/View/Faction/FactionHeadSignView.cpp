/*
 * Lays out a scrolling grid of badge buttons from the parser's faction icons and turns a tap into
 * a request to change the badge. init gathers the codes and gives each button a listener that
 * passes its own code to OnBadgeChosen. That method compares the code with the badge on the open
 * home page before it sends anything.
 */
#include "View/Faction/FactionHeadSignView.h"

#include "Data/ParserManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Requests/PackSend.h"
#include "View/Faction/FactionHomePageView.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/TimeLostView.h"
#include "Widgets/ScrollView.h"

namespace {
enum Tag { kBadges = 1789, kClose = 117 };
constexpr int kPerLine = 5;
constexpr float kLineHeight = 125;
constexpr float kLineGap = 10;
constexpr float kWidth = 657;
constexpr float kColumns[kPerLine] = {5, 138, 271, 404, 537};
constexpr int kLeastLines = 3;
}  // namespace

void FactionHeadSignView::OpenFactionHeadSignView(GameUILayer& homePage) {
    GuiMgr::OpenOn<FactionHeadSignView>(homePage);
}

bool FactionHeadSignView::init() {
    for (const auto& row : ParserManager::singleton()->faction_icons()) m_codes.push_back(row.badgeCode);
    auto& list = Get<ScrollView>(kBadges);
    list.setDirection(ScrollDirection::Vertical);
    list.setBounces(true);
    // Rounds up to whole lines: 16 badges give (16 + 4) / 5 = 4 lines, while anything up to 15
    // gives the least of three.
    const int lines = std::max(kLeastLines, static_cast<int>((m_codes.size() + kPerLine - 1) / kPerLine));
    const float height = static_cast<float>(lines) * (kLineHeight + kLineGap) - kLineGap;
    list.setInnerSize({kWidth, std::max(height, list.getSize().height)});
    const float top = list.getInnerSize().height;
    for (size_t i = 0; i < m_codes.size(); ++i) {
        const uint32_t code = m_codes[i];
        const int line = static_cast<int>(i) / kPerLine;
        // The first badges stand at the top.
        const Vec2 position{kColumns[i % kPerLine],
                            top - static_cast<float>(line + 1) * (kLineHeight + kLineGap) + kLineGap};
        Button* badge = HeroHeadView::AddFactionHeadButton(
            code,
            {.position = position, .tag = static_cast<int>(code), .listener = [this, code](Widget*, TouchPhase phase) {
                 if (phase == TouchPhase::Ended) OnBadgeChosen(code);
             }});
        if (badge) list.addChild(badge);
    }
    return true;
}

void FactionHeadSignView::OnTap(int tag) {
    if (tag == kClose) GuiMgr::Close<FactionHeadSignView>();
}

void FactionHeadSignView::OnBadgeChosen(uint32_t code) {
    const FactionHomePageView* home = GuiMgr::Find<FactionHomePageView>();
    // Choosing the badge already worn only closes the popup; with no home page open there is
    // nothing to compare, and the code is sent.
    if (home && home->GetFactionTag() == code) {
        GuiMgr::Close<FactionHeadSignView>();
        return;
    }
    FactionManager::singleton()->SetSentHeadCode(code);
    TimeLostView::OpenTimeLostView({MSG_CW_FACTION_MODIFY_TAG_W2C::kKey});
    PackSend::singleton()->SendModifyFactionTag(code);
}
