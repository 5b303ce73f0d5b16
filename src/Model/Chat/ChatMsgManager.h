#pragma once

#include <array>
#include <vector>

#include "Model/Protocol/SocialRecords.h"

// One received chat line.
class ChatMsg {
public:
    ChatMsg(eCHATMSG_TYPE channel, eCHATMSG_SUB_TYPE subType, uint32_t senderId, std::string senderName,
            std::string text, uint32_t headCode, eCHATMSG_LINK_TYPE linkType, uint32_t linkArg);

    eCHATMSG_TYPE getMainType() const { return m_channel; }
    eCHATMSG_SUB_TYPE getSubType() const { return m_subType; }
    uint32_t getRoleIDSender() const { return m_senderId; }
    bool getIsMe() const { return m_isMe; }
    eCHATMSG_LINK_TYPE getLinkType() const { return m_linkType; }
    uint32_t getArg() const { return m_linkArg; }
    const std::string& GetRoleName() const { return m_senderName; }
    const std::string& GetContent() const { return m_text; }
    uint32_t GetPlayerHead() const { return m_headCode; }

    bool IsSystem() const { return m_subType == eCHATMSG_SUB_TYPE::System || m_subType == eCHATMSG_SUB_TYPE::Notice; }
    // The line as rich text. What a player wrote cannot open a tag.
    std::string Format() const;
    // The rows that the formatted line takes in the chat screen; at least 1.
    int getLineNum() const;

private:
    eCHATMSG_TYPE m_channel;
    eCHATMSG_SUB_TYPE m_subType;
    uint32_t m_senderId;
    std::string m_senderName;
    std::string m_text;
    uint32_t m_headCode;
    eCHATMSG_LINK_TYPE m_linkType;
    uint32_t m_linkArg;
    bool m_isMe;
};

class ChatMsgManager {
public:
    static constexpr size_t kChannelCapacity = 30;

    void Release();

    // A player's line for a channel that does not exist is dropped.
    void InsertMsg(eCHATMSG_TYPE channel, eCHATMSG_SUB_TYPE subType, uint32_t senderId, std::string senderName,
                   std::string text, uint32_t headCode, eCHATMSG_LINK_TYPE linkType, uint32_t linkArg);
    // Oldest first. An unknown channel reads as All.
    const std::vector<ChatMsg>& GetMsgVecByType(eCHATMSG_TYPE channel) const;

private:
    std::array<std::vector<ChatMsg>, static_cast<size_t>(eCHATMSG_TYPE::All)> m_channels;
    std::vector<ChatMsg> m_all;
};
