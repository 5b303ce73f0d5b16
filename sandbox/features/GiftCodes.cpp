// Gift codes: each gives its rewards once to a role.

#include "Model/Protocol/Activity.h"
#include "sandbox/World.h"

#include <cctype>

namespace sandbox {
namespace {

// Turns a typed code into rewards: the text is put in capitals, looked up in a fixed table, noted
// in the role's state and then paid out, with one reply for each outcome. The capitals are also
// what the state keeps, so another letter case cannot redeem a code twice.
constexpr uint32_t kOakCudgel = 1000001;  // of "items"

// The codes that the sandbox honours, once each per role.
struct GiftCode {
    std::string_view code;
    std::array<TableReward, MSG_CG_REDEEMCODE_G2C::kRewards> rewards;
};
const GiftCode kGiftCodes[] = {
    {"MELQUINSTART", {{{ItemId::kDiamond, 100}, {ItemId::kSilver, 5000}, {ItemId::kSmallExpItem, 2}}}},
    {"SKYSTAIR2026", {{{ItemId::kStamina, 30}, {kOakCudgel, 1}}}},
};

struct RedeemedCodes {
    static constexpr const char* kName = "giftCodes";
    std::set<std::string> codes;
    void fields(auto& field) { field("codes", codes); }
};

void redeem(Role& role, const MSG_CG_REDEEMCODE_C2G& request) {
    std::string code = request.code.str();
    // toupper is undefined for negative values, hence the cast to unsigned char first.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    MSG_CG_REDEEMCODE_G2C reply;
    const auto gift = std::ranges::find(kGiftCodes, std::string_view(code), &GiftCode::code);
    std::set<std::string>& redeemed = role.state<RedeemedCodes>().codes;
    if (gift == std::end(kGiftCodes)) {
        // An unknown code is turned down before the insert, so the set holds table codes only.
        reply.result = RedeemResult::Refused;
    } else if (!redeemed.insert(code).second) {
        reply.result = RedeemResult::AlreadyRedeemed;
    } else {
        reply.result = RedeemResult::Redeemed;
        for (size_t i = 0; i < gift->rewards.size(); ++i) {
            const Granted granted = role.grant(gift->rewards[i].itemId, gift->rewards[i].count);
            // The reply reports what grant returned, which need not be the table's own row.
            reply.itemIds.set(i, granted.itemId);
            reply.counts.set(i, granted.count);
        }
    }
    role.send(reply);
}

const Feature feature([](Registry& on) { on.request(redeem); });

}  // namespace
}  // namespace sandbox
