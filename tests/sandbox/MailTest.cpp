#include "Model/Protocol/Mail.h"
#include "Model/Protocol/ItemIds.h"
#include "sandbox/features/Mail.h"
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr size_t kBoxSize = 200;
constexpr uint32_t kReceiptProduct = 4;

// A box of read notices, the oldest `pinned` of them with diamonds still to take.
void fillBox(Role& role, size_t pinned) {
    Mailbox& box = role.state<Mailbox>();
    box.mails.clear();
    for (uint32_t id = 1; id <= kBoxSize; ++id) {
        _tagCLIENT_MAIL_INFO_PACKET mail{.flag = id <= pinned ? MailFlag::Pinned : MailFlag::Read, .id = id};
        if (id <= pinned) {
            mail.itemIds.set(0, ItemId::kDiamond);
            mail.itemCounts.set(0, 10);
        }
        box.mails[id] = mail;
    }
    box.nextId = kBoxSize + 1;
}

class MailRules : public SandboxTest {
protected:
    // Each recharge's receipt arrives on the next second; what the client was told about its mails meanwhile.
    std::vector<std::pair<eMAIL_OPERATION, uint32_t>> receiptArrives(Role& role, Client& client) {
        role.emit(Done{Deed::Recharged, 1, kReceiptProduct});
        server->advanceTime(1);
        hear(client);
        std::vector<std::pair<eMAIL_OPERATION, uint32_t>> pushed;
        for (const auto& push : client.all<MSG_CG_MAIL_G2C>())
            pushed.emplace_back(eMAIL_OPERATION{push->operation}, +push->mail.id);
        return pushed;
    }
};

TEST_F(MailRules, AFullBoxLetsItsOldestMailWithNothingToTakeGoForTheNewOne) {
    Role& role = prepare();
    fillBox(role, 2);
    Client& client = enter();
    using Op = eMAIL_OPERATION;
    const Mailbox& box = role.state<Mailbox>();

    // Mails 1 and 2 still hold diamonds; mail 3 is the oldest with nothing left, and the client hears it go first.
    EXPECT_THAT(receiptArrives(role, client),
                testing::ElementsAre(std::pair(Op::Delete, 3U), std::pair(Op::Add, kBoxSize + 1)));
    EXPECT_EQ(box.mails.size(), kBoxSize);
    EXPECT_TRUE(box.mails.contains(1) && box.mails.contains(2));
    EXPECT_FALSE(box.mails.contains(3));
    EXPECT_THAT(receiptArrives(role, client),
                testing::ElementsAre(std::pair(Op::Delete, 4U), std::pair(Op::Add, kBoxSize + 2)));

    // A box of nothing but mails to take keeps them all, and the receipt too.
    fillBox(role, kBoxSize);
    EXPECT_THAT(receiptArrives(role, client), testing::ElementsAre(std::pair(Op::Add, kBoxSize + 1)));
    EXPECT_EQ(box.mails.size(), kBoxSize + 1);
}

}  // namespace
}  // namespace sandbox
