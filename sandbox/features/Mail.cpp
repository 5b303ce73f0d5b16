// The mail box: the mails every new role gets, a recharge's receipt, and reading and taking mails.

#include <algorithm>
#include <ctime>

#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/Mail.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Tips.h"
#include "sandbox/World.h"
#include "sandbox/features/Mail.h"

namespace sandbox {
namespace {

constexpr std::string_view kEndWait = "close";
constexpr std::string_view kBagFull = "Your bag is full. Make room, then take the mail again.";
constexpr size_t kLongestList = 200;  // the newest are sent
// A box holds as many as its list shows; past that the oldest mail with nothing left to take goes.
constexpr size_t kMailsKept = kLongestList;
constexpr uint32_t kWelcomeTitle = 10516;
constexpr uint32_t kRechargeTitle = 10517;
constexpr uint32_t kFirstRechargeTitle = 10972;
constexpr uint32_t kRechargeText = 10540;
constexpr uint32_t kFirstRechargeText = 10545;
constexpr uint8_t kFlaggedProducts = 8;  // one byte of first-recharge bits

// What the welcome mail holds.
constexpr std::pair<uint32_t, uint32_t> kWelcomeGifts[] = {{ItemId::kSilver, 20000}, {ItemId::kSmallExpItem, 5}};

// The time as the client reads it: decimal digits of the local yyyymmddHHMM.
uint64_t mailTime(int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    return ((((uint64_t(local.tm_year) + 1900) * 100 + uint64_t(local.tm_mon) + 1) * 100 + uint64_t(local.tm_mday)) *
                100 +
            uint64_t(local.tm_hour)) *
               100 +
           uint64_t(local.tm_min);
}

void push(Role& role, eMAIL_OPERATION operation, const _tagCLIENT_MAIL_INFO_PACKET& mail) {
    role.send(MSG_CG_MAIL_G2C{.operation = operation, .mail = mail});
}

// Mails whose attachments wait are never dropped, so a box of nothing else may hold more.
void makeRoom(Role& role, uint32_t newId) {
    Mailbox& box = role.state<Mailbox>();
    while (box.mails.size() > kMailsKept) {
        const auto oldest = std::ranges::find_if(box.mails, [newId](const auto& kept) {
            return kept.first != newId && kept.second.flag != MailFlag::Pinned;
        });
        if (oldest == box.mails.end()) return;
        const _tagCLIENT_MAIL_INFO_PACKET dropped = oldest->second;
        box.mails.erase(oldest);
        push(role, eMAIL_OPERATION::Delete, dropped);
    }
}

_tagCLIENT_MAIL_INFO_PACKET keep(Role& role, _tagCLIENT_MAIL_INFO_PACKET mail) {
    Mailbox& box = role.state<Mailbox>();
    mail.id = box.nextId++;
    mail.time = mailTime(role.world.now());
    box.mails[mail.id] = mail;
    makeRoom(role, mail.id);
    return mail;
}

std::vector<_tagCLIENT_MAIL_INFO_PACKET> newest(const Mailbox& box) {
    std::vector<_tagCLIENT_MAIL_INFO_PACKET> list;
    for (auto mail = box.mails.rbegin(); mail != box.mails.rend() && list.size() < kLongestList; ++mail)
        list.push_back(mail->second);
    return list;
}

void tip(Role& role, std::string_view text) {
    role.send(MessageBuilder(MSG_CG_TIPSMSG_G2C{})
                  .AppendBytes(ByteView(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
                  .Append('\0')
                  .Bytes());
}

// A new role's mails, from the "mailinfo" table: its row's type is the title message, or 0 for the row's own title.
void welcome(Role& role, const RoleCreated&) {
    if (role.isPopulation()) return;
    for (const _tagRES_MAIL_INFO& row : role.tables().mailinfo()) {
        _tagCLIENT_MAIL_INFO_PACKET mail{
            .titleId = row.type, .title = std::string_view(row.title), .message = std::string_view(row.text)};
        if (row.type == kWelcomeTitle) {
            mail.flag = MailFlag::Pinned;
            for (size_t slot = 0; slot < std::size(kWelcomeGifts); ++slot) {
                mail.itemIds.set(slot, kWelcomeGifts[slot].first);
                mail.itemCounts.set(slot, kWelcomeGifts[slot].second);
            }
        }
        keep(role, mail);
    }
}

void listAtEntry(Role& role, const EnteringWorld&) {
    role.sendList(MSG_CG_CHARINFO_MAIL_G2C_CMD{}, newest(role.state<Mailbox>()));
}

void refresh(Role& role, const MSG_CG_MAIL_REFRESH_C2G&) {
    role.sendList(MSG_CG_MAIL_REFRESH_G2C{}, newest(role.state<Mailbox>()));
}

void markRead(Role& role, const MSG_CG_MAIL_CHANGE_STATUS_C2G& request) {
    Mailbox& box = role.state<Mailbox>();
    const auto found = box.mails.find(+request.mailId);
    if (found != box.mails.end() && found->second.flag == MailFlag::New) {
        found->second.flag = MailFlag::Read;
        push(role, eMAIL_OPERATION::Read, found->second);
    }
    tip(role, kEndWait);
}

// All the attachments or none: a bag item whose stack is full keeps the mail.
void take(Role& role, const MSG_CG_MAIL_OBTAIN_REWARD_C2G& request) {
    Mailbox& box = role.state<Mailbox>();
    const auto found = box.mails.find(+request.mailId);
    if (found == box.mails.end() || found->second.flag != MailFlag::Pinned) return tip(role, kEndWait);
    const _tagCLIENT_MAIL_INFO_PACKET mail = found->second;
    for (size_t slot = 0; slot < kMailAttachments; ++slot) {
        const uint32_t id = mail.itemIds[slot];
        if (id >= ItemId::kFirstItem && id < ItemId::kSilver && !role.hasRoomFor(id, mail.itemCounts[slot]))
            return tip(role, kBagFull);
    }
    box.mails.erase(found);
    for (size_t slot = 0; slot < kMailAttachments; ++slot) role.grant(mail.itemIds[slot], mail.itemCounts[slot]);
    push(role, eMAIL_OPERATION::Delete, mail);
    tip(role, kEndWait);
}

// A receipt for each recharge, its product found by the bonus it names; the bonus itself came with the payment.
void rechargeReceipt(Role& role, const Done& done) {
    if (done.deed != Deed::Recharged) return;
    const _tagRES_VIP_STORE* row = role.tables().recharge().FindData(done.subject);
    if (!row) return;
    Mailbox& box = role.state<Mailbox>();
    const auto bit = static_cast<uint8_t>(row->id >= 1 && row->id <= kFlaggedProducts ? 1U << (row->id - 1) : 0);
    const bool first = row->hasFirstBonus == 1 && bit != 0 && (box.firstRechargesMailed & bit) == 0;
    box.firstRechargesMailed |= bit;
    _tagCLIENT_MAIL_INFO_PACKET mail{.titleId = first ? kFirstRechargeTitle : kRechargeTitle,
                                     .messageId = first ? kFirstRechargeText : kRechargeText};
    mail.itemIds.set(0, ItemId::kDiamond);
    mail.itemCounts.set(0, first ? row->firstBonusDiamonds : row->bonusDiamonds);
    box.waiting.push_back(mail);
}

void deliverReceipts(Role& role, const Tick&) {
    for (const _tagCLIENT_MAIL_INFO_PACKET& mail : std::exchange(role.state<Mailbox>().waiting, {}))
        push(role, eMAIL_OPERATION::Add, keep(role, mail));
}

const Feature feature([](Registry& on) {
    on.event(welcome);
    on.event(listAtEntry);
    on.event(rechargeReceipt);
    on.event(deliverReceipts);
    on.request(refresh);
    on.request(markRead);
    on.request(take);
});

}  // namespace
}  // namespace sandbox
