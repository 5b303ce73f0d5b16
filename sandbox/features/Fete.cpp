// The fete: offering items to a worn piece of equipment to raise its level.

#include "Model/Protocol/GrowthReplies.h"
#include "Model/Protocol/GrowthRules.h"
#include "Model/Protocol/Item.h"
#include "Model/Protocol/ServerConstants.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Experience beyond the top level is lost.
void addFeteExp(HeroState& hero, size_t slot, const _tagRES_ITEM_TYPE& piece, uint64_t gain) {
    uint8_t& level = hero.equipLevels[slot];
    // The level is a single byte: without this cap a table value above 255 would let it wrap to 0
    // and the loop run on.
    const uint32_t top = std::min<uint32_t>(piece.maxFeteLevel, UINT8_MAX);
    uint64_t exp = hero.equipExp[slot] + gain;
    // The test prices the next level and the body raises the level before pricing it, so both use
    // the same cost. With costs of 100 and 150, 300 experience at level 0 gives level 2 and leaves
    // 50.
    while (level < top && exp >= GetFeteLevelCost(level + 1, piece.quality))
        exp -= GetFeteLevelCost(++level, piece.quality);
    hero.equipExp[slot] = level < top ? static_cast<uint32_t>(exp) : 0;
}

// Every check comes before the first change, so a refusal costs the role nothing. An empty reply
// means success.
MSG_CG_ITEMFETE_FETE_G2C tryFete(Role& role, const MSG_CG_ITEMFETE_FETE_C2G& request) {
    using Result = RC::eITEM_FETE_RESULT;
    const uint32_t slot = request.slot;
    const uint32_t openingLevel = role.world.settings.constants[kConstFeteLevel];
    if (role.level < openingLevel) return {.amount = openingLevel, .result = Result::RoleLevelTooLow};
    HeroState* hero = role.findHero(request.heroId);
    if (!hero) return {.result = Result::NoHero};
    const auto* piece = slot < kEquipSlots ? role.tables().items().FindData(hero->equipIds[slot]) : nullptr;
    if (!piece) return {.result = Result::SlotEmpty};
    if (piece->quality < kLeastFeteFactor) return {.result = Result::CannotBeFeted};
    if (hero->equipLevels[slot] >= piece->maxFeteLevel) return {.result = Result::AtTop};
    // The count comes from the client and must fit the array before the span is built.
    if (request.offeringCount > std::size(request.offerings)) return {.result = Result::ServerError};

    std::vector<TableReward> prices;
    uint64_t gain = 0;
    for (const FeteOffering offering : std::span(request.offerings, request.offeringCount)) {
        const auto* material = role.tables().items().FindData(offering.itemId);
        if (!material || material->feteExp == 0) return {.materialId = offering.itemId, .result = Result::NoMaterial};
        if (!role.has(material->id, offering.count))
            return {.materialId = material->id, .result = Result::MaterialShort};
        prices.push_back({material->id, offering.count});
        gain += uint64_t{material->feteExp} * offering.count;
    }
    // A cost too large for 32 bits is held at the maximum; a plain cast could make it small.
    const auto silver = static_cast<uint32_t>(std::min<uint64_t>(FeteSilverCost(gain, piece->quality), UINT32_MAX));
    if (!role.has(ItemId::kSilver, silver)) return {.amount = silver, .result = Result::SilverShort};
    prices.push_back({ItemId::kSilver, silver});
    // The gain is 0 when nothing was offered or every count was 0. It is tested first, so such a
    // request spends nothing.
    if (gain == 0 || !role.spend(prices)) return {.result = Result::ServerError};

    addFeteExp(*hero, slot, *piece, gain);
    role.emit(Done{Deed::Feted, 1, request.heroId});
    return {};
}

void fete(Role& role, const MSG_CG_ITEMFETE_FETE_C2G& request) {
    role.send(tryFete(role, request));
}

const Feature feature([](Registry& on) { on.request(fete); });

}  // namespace
}  // namespace sandbox
