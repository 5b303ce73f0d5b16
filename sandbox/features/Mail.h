#pragma once

#include <map>
#include <vector>

#include "Model/Protocol/SocialRecords.h"

namespace sandbox {

// A role's mails, by id.
struct Mailbox {
    static constexpr const char* kName = "mail";
    std::map<uint32_t, _tagCLIENT_MAIL_INFO_PACKET> mails;
    uint32_t nextId = 1;
    std::vector<_tagCLIENT_MAIL_INFO_PACKET> waiting;  // pushed on the next tick
    uint8_t firstRechargesMailed = 0;                  // bit n-1 for product n
    void fields(auto& field) {
        field("mails", mails);
        field("nextId", nextId);
        field("waiting", waiting);
        field("firstRechargesMailed", firstRechargesMailed);
    }
};

}  // namespace sandbox
