/*
 * Stores received chat lines and turns them into coloured rich text. InsertMsg builds a line,
 * copies it into the channel lists it belongs to, moves it into the list of all lines and then
 * sends out the notice. Format chooses prefix and colours by subtype, channel and sender, and
 * getLineNum measures that same text, so a change to the format also changes the row count.
 */
#include "Model/Chat/ChatMsgManager.h"

#include "Data/GetMSG.h"
#include "Model/Lookup.h"
#include "Model/Notices/ChatNotices.h"
#include "Model/Player/Player.h"

namespace {

enum { kMsgSystemPrefix = 10882, kMsgWorldPrefix = 10883, kMsgFactionPrefix = 10884, kMsgMe = 10885 };

// Rich text has no escape for '<', so its full-width twin stands in.
std::string AsPlainText(std::string_view text) {
    std::string plain;
    for (const char c : text) {
        // Comparing single bytes is enough for UTF-8, where no byte of a multi-byte character
        // equals '<'.
        if (c == '<') {
            plain += "\uFF1C";
        } else {
            plain += c;
        }
    }
    return plain;
}

}  // namespace

// Whether the line is the player's own is settled here, against the role id at this moment, and is
// not worked out again later.
ChatMsg::ChatMsg(eCHATMSG_TYPE channel, eCHATMSG_SUB_TYPE subType, uint32_t senderId, std::string senderName,
                 std::string text, uint32_t headCode, eCHATMSG_LINK_TYPE linkType, uint32_t linkArg)
    : m_channel(channel), m_subType(subType), m_senderId(senderId), m_senderName(std::move(senderName)),
      m_text(std::move(text)), m_headCode(headCode), m_linkType(linkType), m_linkArg(linkArg),
      m_isMe(senderId == Player::singleton()->GetRoleID()) {}

std::string ChatMsg::Format() const {
    std::string line;
    // The colour tag is left open: text added after it keeps the colour until the next append
    // opens another.
    const auto append = [&line](std::string_view rgb, std::string_view text) {
        line.append("<color=").append(rgb).append(">").append(text);
    };
    constexpr std::string_view kRed = "255,0,0", kWhite = "255,255,255", kGreen = "0,255,0", kCyan = "0,255,255";

    if (IsSystem()) {
        append(kRed, GetMSG(kMsgSystemPrefix));
        // System text goes in as it is, so tags inside it take effect, and it follows the prefix
        // in red.
        return line + m_text;
    }
    if (m_subType != eCHATMSG_SUB_TYPE::Player) return {};

    if (m_channel == eCHATMSG_TYPE::World) append(kWhite, GetMSG(kMsgWorldPrefix));
    if (m_channel == eCHATMSG_TYPE::Faction) append(kWhite, GetMSG(kMsgFactionPrefix));
    if (m_isMe) {
        append(kGreen, GetMSG(kMsgMe));
    } else {
        append(kCyan, AsPlainText(m_senderName));
    }
    append(kWhite, ": " + AsPlainText(m_text));
    return line;
}

int ChatMsg::getLineNum() const {
    return ChatLineCount(Format());
}

void ChatMsgManager::Release() {
    *this = {};
}

void ChatMsgManager::InsertMsg(eCHATMSG_TYPE channel, eCHATMSG_SUB_TYPE subType, uint32_t senderId,
                               std::string senderName, std::string text, uint32_t headCode, eCHATMSG_LINK_TYPE linkType,
                               uint32_t linkArg) {
    ChatMsg line(channel, subType, senderId, std::move(senderName), std::move(text), headCode, linkType, linkArg);
    const bool fromPlayer = subType == eCHATMSG_SUB_TYPE::Player;
    // The array has as many lists as the value of All, so All itself finds no list here, just like
    // an unknown channel.
    const auto* ownList = ElementAt(m_channels, static_cast<size_t>(channel));
    if (fromPlayer && !ownList) return;

    for (auto& list : m_channels) {
        if (list.size() >= kChannelCapacity) list.erase(list.begin());
        // A system line goes to every channel, a player's line to its own. A line of another
        // subtype reaches only m_all.
        if (line.IsSystem() || (fromPlayer && &list == ownList)) list.push_back(line);
    }
    // The move comes last because the channel lists copy from this line. The notice therefore uses
    // the stored one.
    m_all.push_back(std::move(line));
    NoticeChatReceived(m_all.back());
}

const std::vector<ChatMsg>& ChatMsgManager::GetMsgVecByType(eCHATMSG_TYPE channel) const {
    const auto* list = ElementAt(m_channels, static_cast<size_t>(channel));
    return list ? *list : m_all;
}
