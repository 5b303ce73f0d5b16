#pragma once

#include <map>
#include <vector>

#include "Model/Protocol/SocialRecords.h"

class Mail {
public:
    explicit Mail(const _tagCLIENT_MAIL_INFO_PACKET& packet = {}) : m_info(packet) {}
    void SerializeInfo(const _tagCLIENT_MAIL_INFO_PACKET& packet) { m_info = packet; }

    MailFlag GetFlag() const { return m_info.flag; }
    void ChangeMailStatus() { m_info.flag = MailFlag::Read; }
    uint32_t GetMailID() const { return m_info.id; }
    uint32_t GetTitleID() const { return m_info.titleId; }
    std::string GetTitleInfo() const { return m_info.title.str(); }
    uint32_t GetMSGID() const { return m_info.messageId; }
    std::string GetMSGInfo() const { return m_info.message.str(); }
    // 0 for an empty attachment slot.
    uint32_t GetItemID(size_t slot) const { return m_info.itemIds[slot]; }
    uint32_t GetItemNum(size_t slot) const { return m_info.itemCounts[slot]; }
    uint64_t GetTime() const { return m_info.time; }
    // Month, day and time of day; a mail without a time shows the present one.
    std::string GetTimeString() const;

private:
    _tagCLIENT_MAIL_INFO_PACKET m_info;
};

// A Mail pointer lasts until that mail is deleted; screens keep ids.
class MailManager {
public:
    void Release() { m_mails.clear(); }

    // Adds the mails that are not held yet.
    void SerializeInfo(std::span<const _tagCLIENT_MAIL_INFO_PACKET> packets);
    bool AddMail(const Mail& mail) { return m_mails.emplace(mail.GetMailID(), mail).second; }
    Mail* FindMail(uint32_t id);
    bool ChangeMailStatus(uint32_t id);
    bool DelMail(uint32_t id) { return m_mails.erase(id) != 0; }

    // The number of read mails.
    size_t CountType2MailNumber() const;
    bool HasNewMail() const { return CountType2MailNumber() < m_mails.size(); }
    // The display order: pinned, new, then read mails, the highest id first in each group.
    std::vector<const Mail*> InitDate() const;

private:
    std::map<uint32_t, Mail> m_mails;
};
