// The role's name and head, feedback, and gift codes.

#include "Model/Protocol/Activity.h"
#include "Model/Protocol/Role.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Setting.h"
#include "sandbox/World.h"

#include <cctype>

namespace sandbox {
namespace {

constexpr uint32_t kRenamePrices[] = {0, 100, 500};
constexpr uint32_t kLaterRenamePrice = 2500;
constexpr uint8_t kAlwaysOffered = 1;
constexpr uint8_t kUnlockedByHero = 0;
constexpr uint32_t kUnlockingQuality = 7;

// The codes that the sandbox honours, once each per role.
struct GiftCode {
    std::string_view code;
    std::array<TableReward, MSG_CG_REDEEMCODE_G2C::kRewards> rewards;
};
const GiftCode kGiftCodes[] = {
    {"MELQUINSTART", {{{ItemId::kDiamond, 100}, {ItemId::kSilver, 5000}, {3000001, 2}}}},
    {"SKYSTAIR2026", {{{ItemId::kStamina, 30}, {1000001, 1}}}},
};

struct RedeemedCodes {
    static constexpr const char* kName = "giftCodes";
    std::set<std::string> codes;
    void fields(auto& field) { field("codes", codes); }
};

// Everything players have written to the game.
struct FeedBack {
    static constexpr const char* kName = "feedback";
    struct Entry {
        uint32_t roleId = 0;
        uint32_t kind = 0;
        std::string text;
        std::string phone;
        std::string qq;
        std::string email;
        void fields(auto& field) {
            field("roleId", roleId);
            field("kind", kind);
            field("text", text);
            field("phone", phone);
            field("qq", qq);
            field("email", email);
        }
    };
    std::vector<Entry> entries;
    void fields(auto& field) { field("entries", entries); }
};

void rename(Role& role, const MSG_CG_CHAR_CHANGE_NAME_C2G& request) {
    MSG_CG_CHAR_CHANGE_NAME_G2C reply;
    const std::string name = request.name.str();
    const Role* holder = role.world.findRoleByName(name);
    uint8_t& renames = role.value(eOTHERSTATE_TYPE::Renames);
    const uint32_t price = renames < std::size(kRenamePrices) ? kRenamePrices[renames] : kLaterRenamePrice;
    if (name.empty() || (holder && holder != &role)) {
        reply.result = RenameResult::NameTaken;
    } else if (!role.spend(ItemId::kDiamond, price)) {
        reply.result = RenameResult::NotEnoughTokens;
    } else {
        role.name = name;
        if (renames < UINT8_MAX) ++renames;
        reply.name = name;
    }
    role.send(reply);
}

bool offersHead(Role& role, uint32_t headCode) {
    for (const _tagRES_ROLEHEAD& row : role.tables().player_heads()) {
        if (row.headCode != headCode) continue;
        if (row.kind == kAlwaysOffered) return true;
        const HeroState* hero = row.kind == kUnlockedByHero ? role.findHero(headCode) : nullptr;
        if (hero && hero->quality >= kUnlockingQuality) return true;
    }
    return false;
}

// A head that is not offered leaves the old one, which the reply then repeats.
void changeHead(Role& role, const MSG_CG_CHAR_CHANGE_HEADCODE_C2G& request) {
    if (offersHead(role, request.headCode)) role.head = request.headCode;
    MSG_CG_CHAR_CHANGE_HEADCODE_G2C reply;
    reply.headCode = role.head;
    role.send(reply);
}

void keepFeedBack(Role& role, const MSG_CG_SETTING_FEEDBACK_ADD_C2G& request) {
    role.world.state<FeedBack>().entries.push_back({.roleId = role.id,
                                                    .kind = request.kind,
                                                    .text = request.text.str(),
                                                    .phone = request.phone.str(),
                                                    .qq = request.qq.str(),
                                                    .email = request.email.str()});
}

void redeem(Role& role, const MSG_CG_REDEEMCODE_C2G& request) {
    std::string code = request.code.str();
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    MSG_CG_REDEEMCODE_G2C reply;
    const auto gift = std::ranges::find(kGiftCodes, std::string_view(code), &GiftCode::code);
    std::set<std::string>& redeemed = role.state<RedeemedCodes>().codes;
    if (gift == std::end(kGiftCodes)) {
        reply.result = RedeemResult::Refused;
    } else if (!redeemed.insert(code).second) {
        reply.result = RedeemResult::AlreadyRedeemed;
    } else {
        reply.result = RedeemResult::Redeemed;
        for (size_t i = 0; i < gift->rewards.size(); ++i) {
            const Granted granted = role.grant(gift->rewards[i].itemId, gift->rewards[i].count);
            reply.itemIds.set(i, granted.itemId);
            reply.counts.set(i, granted.count);
        }
    }
    role.send(reply);
}

const Feature feature([](Registry& on) {
    on.request(rename);
    on.request(changeHead);
    on.request(keepFeedBack);
    on.request(redeem);
});

}  // namespace
}  // namespace sandbox
