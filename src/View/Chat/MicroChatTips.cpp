/*
 * Puts the newest chat line on the town's home page as a name, a text and a background sized to
 * fit them. ShowObject reuses the ticker already there or creates one, then calls AddMsg before
 * Refresh, which lays out the stored copy and restarts the clock. The per-frame update removes the
 * ticker once its time is up.
 */
#include "View/Chat/MicroChatTips.h"

#include "Common/Msg.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"

namespace {
enum Tag { kBackground = 1, kText = 2, kUnused = 3, kName = 4 };
enum Text : uint32_t { kSaid = 10557 };

constexpr Color3 kOwnName{81, 243, 25};
constexpr Color3 kOtherName{255, 120, 0};
constexpr Color3 kSaidText{255, 208, 137};
constexpr float kTextGap = 10;
constexpr float kEndGap = 20;
}  // namespace

void MicroChatTips::ShowObject(const ChatMsg& line) {
    HomePageView* home = GuiMgr::Find<HomePageView>();
    if (!home) return;
    auto* ticker = home->getChildByTag<MicroChatTips>(kTownTag);
    if (!ticker) {
        ticker = CreateGameUILayer();
        if (!ticker) return;
        ticker->setPosition({0, 0});
        home->addChild(ticker, 0, kTownTag);
    }
    ticker->AddMsg(line);
    ticker->Refresh();
}

bool MicroChatTips::init() {
    SetWidgetVisible(kUnused, false);
    scheduleUpdate();
    return true;
}

void MicroChatTips::AddMsg(const ChatMsg& line) {
    m_shown.reset();
    m_shown.emplace(line);
}

void MicroChatTips::Refresh() {
    m_shownFor = 0;
    if (!m_shown) return;
    Label& name = Get<Label>(kName);
    Label& text = Get<Label>(kText);
    name.setText(FormatMSG(kSaid, m_shown->GetRoleName()));
    text.setText(m_shown->GetContent());
    const Rect nameBox = name.getBoundingBox();
    // Measured after setText, since the name's width decides where the text starts.
    text.setPositionX(nameBox.maxX() + kTextGap);
    const Rect textBox = text.getBoundingBox();
    Widget& background = Get(kBackground);
    // With the text ending at 400 and the background starting at 30, the width is 400 + 20 - 30 =
    // 390.
    background.setSize({textBox.maxX() + kEndGap - background.getBoundingBox().x, background.getContentSize().height});
    name.setColor(m_shown->getIsMe() ? kOwnName : kOtherName);
    text.setColor(kSaidText);
}

void MicroChatTips::update(float dt) {
    GameUILayer::update(dt);
    m_shownFor += dt;
    if (m_shownFor >= kShownSeconds) removeFromParent();
}
