#pragma once

#include <optional>

#include "Model/Chat/ChatMsgManager.h"
#include "View/Framework/GameUILayer.h"

// The newest chat line, shown on the town for a few seconds.
class MicroChatTips : public Screen<MicroChatTips> {
public:
    static constexpr int kTownTag = 2021;
    static constexpr float kShownSeconds = 3;

    MicroChatTips() : Screen({.name = "MicroChatTips", .layout = "MicroChatTipsView.json"}) {}

    // Only while the town is open. A line replaces the one shown and keeps the ticker up for the full time again.
    static void ShowObject(const ChatMsg& line);

    void AddMsg(const ChatMsg& line);
    void Refresh();
    void update(float dt) override;
    void close() override {}

private:
    bool init() override;

    // A copy: the chat model drops old lines.
    std::optional<ChatMsg> m_shown;
    float m_shownFor = 0;
};
