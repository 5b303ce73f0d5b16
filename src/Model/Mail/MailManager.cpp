/*
 * Keeps mails by id, formats their times and lists them for display. The map's rising id order
 * does part of the sorting, so listing needs only a backward walk for each flag.
 */
#include "Model/Mail/MailManager.h"

#include <ctime>

#include "Common/Format.h"
#include "Core/Clock.h"
#include "Model/Lookup.h"

std::string Mail::GetTimeString() const {
    constexpr std::string_view kFormat = "%02d-%02d  %02d:%02d";
    // The server writes the time in decimal digits as ...MMDDhhmm.
    const uint64_t time = m_info.time;
    // Each division drops the lower pairs of digits and % 100 the higher ones: digits ending in
    // 03151230 give "03-15  12:30".
    if (time != 0)
        return StringWithFormat(kFormat, time / 1000000 % 100, time / 10000 % 100, time / 100 % 100, time % 100);

    const std::time_t now = engine::WallClock::seconds();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0.
    return StringWithFormat(kFormat, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void MailManager::SerializeInfo(std::span<const _tagCLIENT_MAIL_INFO_PACKET> packets) {
    // AddMail leaves a held mail untouched, so one marked as read stays so when its packet comes
    // again.
    for (const auto& packet : packets) AddMail(Mail(packet));
}

Mail* MailManager::FindMail(uint32_t id) {
    return FindByKey(m_mails, id);
}

bool MailManager::ChangeMailStatus(uint32_t id) {
    if (Mail* mail = FindMail(id)) mail->ChangeMailStatus();
    return true;
}

size_t MailManager::CountType2MailNumber() const {
    return static_cast<size_t>(std::count_if(
        m_mails.begin(), m_mails.end(), [](const auto& entry) { return entry.second.GetFlag() == MailFlag::Read; }));
}

std::vector<const Mail*> MailManager::InitDate() const {
    std::vector<const Mail*> list;
    for (const MailFlag flag : {MailFlag::Pinned, MailFlag::New, MailFlag::Read}) {
        for (auto entry = m_mails.rbegin(); entry != m_mails.rend(); ++entry) {
            if (entry->second.GetFlag() == flag) list.push_back(&entry->second);
        }
    }
    return list;
}
