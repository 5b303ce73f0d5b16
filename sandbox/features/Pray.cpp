// The three draws: what they cost, when they are free and what they give.

#include "Model/Protocol/Pray.h"

#include "sandbox/DropGroups.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

// Of "drop_group".
enum Group : uint32_t { kCoinPrizes = 11000, kRareCoinPrizes = 12000, kDiamondPrizes = 13000 };

constexpr uint32_t kTenDraws = 10;
constexpr uint8_t kOpeningGuide = 0;
constexpr uint8_t kLastGuidedDrawStep = 23;
constexpr uint32_t kDiamondHeroPercent = 6;
constexpr uint32_t kFeaturedHeroPercent = 10;
constexpr uint8_t kFeaturedStars = 3;
constexpr uint32_t kMostSoulsOfAHero = 3;

// What tells the coin draw from the diamond draw.
struct Well {
    // The item that pays for a draw, passed to spend.
    uint32_t money;
    // The role's value that holds the time, in seconds, from which a single draw is free again.
    eUSERDWORDVAL_TYPE freeAt;
    // The role's count of draws made here; at 0 the next purchase yields firstHero.
    eUSERWORDVAL_TYPE draws;
    uint32_t firstHero;
};
constexpr Well kCoinWell{ItemId::kSilver, eUSERDWORDVAL_TYPE::CoinPrayFreeAt, eUSERWORDVAL_TYPE::CoinPrays, 205000};
constexpr Well kDiamondWell{ItemId::kDiamond, eUSERDWORDVAL_TYPE::DiamondPrayFreeAt, eUSERWORDVAL_TYPE::DiamondPrays,
                            225000};

// With a free time of 1000, at 940 the answer is 60. At 1100 the difference is -100, which the
// signed maximum turns into 0 before the cast could make it a huge number.
uint32_t secondsToFree(const Role& role, const Well& well) {
    return static_cast<uint32_t>(std::max<int64_t>(role.value(well.freeAt) - role.world.now(), 0));
}

bool chance(World& world, uint32_t percent) {
    return world.random.below(100) < percent;
}

// A group that yields nothing gives an empty reward, so the number of prizes still equals the
// number of draws.
TableReward drawFrom(World& world, Group group) {
    return drawFromGroup(world, group).value_or(TableReward{});
}

// Each star makes a hero three times as rare.
TableReward drawHero(World& world) {
    // Picks in one pass, without knowing the sum of the weights beforehand: each hero replaces the
    // pick so far with the chance weight / total, where total already includes its own weight. For
    // heroes of 1, 2 and 3 stars the weights are 9, 3 and 1; the second takes over with 3/12 and
    // the third with 1/13, which leaves final chances of 9/13, 3/13 and 1/13. The first hero is
    // always taken, and an empty table gives an empty reward.
    uint32_t total = 0;
    TableReward drawn{};
    for (const _tagRES_SUMMON_HERO& hero : world.tables.summonlist()) {
        const uint32_t weight = hero.initialStars <= 1 ? 9 : hero.initialStars == 2 ? 3 : 1;
        total += weight;
        if (world.random.below(total) < weight) drawn = {hero.heroId, 1};
    }
    return drawn;
}

// The offer changes with the day. The featured hero is one of the rarest.
MSG_CG_PRAY_GET_HEROPRAY_HEROS_G2C heroesOnOffer(const World& world) {
    std::vector<uint32_t> rare;
    std::vector<uint32_t> common;
    for (const _tagRES_SUMMON_HERO& hero : world.tables.summonlist())
        (hero.initialStars >= kFeaturedStars ? rare : common).push_back(hero.heroId);
    MSG_CG_PRAY_GET_HEROPRAY_HEROS_G2C offer;
    // Also keeps the remainder below from dividing by zero. The featured hero then stays unset,
    // which isOnSale takes as nothing to sell.
    if (rare.empty() || common.empty()) return offer;
    const auto today = [&](const auto& heroes, size_t offset) {
        // Each day moves on by as many heroes as there are places and wraps at the end of the
        // list. If there were 4 places and 10 common heroes, day 3 would start at 12 % 10 = 2 and
        // show 2 to 5, and day 4 would start at 6. Nothing is stored: the same day and table give
        // the same offer, so the list shown and the draw agree.
        return heroes[(world.today() * offer.others.size() + offset) % heroes.size()];
    };
    offer.featured = today(rare, 0);
    for (size_t i = 0; i < offer.others.size(); ++i) offer.others.set(i, today(common, i));
    return offer;
}

// Gives two prizes from the drop groups, 1 to 3 souls of each of the other heroes, and last the
// featured hero, whole or as souls. isOnSale must have found a featured hero first.
std::vector<TableReward> drawFromOffer(World& world) {
    const auto offer = heroesOnOffer(world);
    const auto souls = [&](uint32_t hero) {
        return TableReward{ItemId::SoulOf(hero), 1 + world.random.below(kMostSoulsOfAHero)};
    };
    std::vector<TableReward> prizes{drawFrom(world, kDiamondPrizes), drawFrom(world, kRareCoinPrizes)};
    for (const uint32_t hero : offer.others) prizes.push_back(souls(hero));
    prizes.push_back(chance(world, kFeaturedHeroPercent) ? TableReward{offer.featured, 1} : souls(offer.featured));
    return prizes;
}

// Among ten, one is sure to be good.
std::vector<TableReward> drawFromWell(World& world, ePRAY_TYPE type, uint32_t draws) {
    // Among ten, an index from 1 to 9. It is never 0, because buyAtWell may overwrite the first
    // prize and the sure one would be lost. For a single draw it is 1, which the loop never
    // reaches, so nothing is sure.
    const uint32_t sure = draws == kTenDraws ? 1 + world.random.below(draws - 1) : draws;
    std::vector<TableReward> prizes;
    for (uint32_t i = 0; i < draws; ++i) {
        if (type == ePRAY_TYPE::Coin) {
            prizes.push_back(drawFrom(world, i == sure ? kRareCoinPrizes : kCoinPrizes));
        } else {
            const bool hero = i == sure || chance(world, kDiamondHeroPercent);
            prizes.push_back(hero ? drawHero(world) : drawFrom(world, kDiamondPrizes));
        }
    }
    return prizes;
}

// Uses up the free draw if there is one. All tests come before the first change, so a refusal
// leaves the role as it was. A cooldown of 0 in the row means never free, and only the coin draw
// also has a limit per day.
bool takeFreeDraw(Role& role, const Well& well, const _tagRES_PRAY_TYPE& row) {
    if (row.freeCooldown == 0 || secondsToFree(role, well) > 0) return false;
    if (ePRAY_TYPE{row.type} == ePRAY_TYPE::Coin) {
        uint8_t& used = role.value(eDAILYSTATE_TYPE::FreeCoinPrays);
        if (used >= row.freePerDay) return false;
        ++used;
    }
    role.value(well.freeAt) = static_cast<uint32_t>(role.world.now() + row.freeCooldown);
    return true;
}

// Nothing when the role cannot pay.
std::vector<TableReward> buyAtWell(Role& role, const Well& well, const _tagRES_PRAY_TYPE& row,
                                   const MSG_CG_PRAY_BUY_C2G& request) {
    const bool single = request.drawCount == 1;
    // A free draw is tried first, and spend is called only when there is none. Ten draws are never
    // free.
    if (!(single && takeFreeDraw(role, well, row)) && !role.spend(well.money, single ? row.price : row.priceOfTen))
        return {};
    std::vector<TableReward> prizes = drawFromWell(role.world, ePRAY_TYPE{row.type}, request.drawCount);
    const bool guided = request.guideDraw != 0 && role.guideProgress(kOpeningGuide) <= kLastGuidedDrawStep;
    uint16_t& draws = role.value(well.draws);
    // Decided after payment and before the count is raised, so the very first purchase gets the
    // well's own hero in place of its first prize, as does a guided one.
    if (draws == 0 || guided) prizes.front() = {well.firstHero, 1};
    // Added in 32 bits and held at 65535. Otherwise 65526 + 10 would wrap to 0 and the role would
    // be given the first hero again.
    draws = static_cast<uint16_t>(std::min<uint32_t>(draws + request.drawCount, UINT16_MAX));
    return prizes;
}

// Must refuse any count but 1 and 10, since buyAtWell charges the price of ten for everything that
// is not 1 and drawFromWell makes as many prizes as it is told. The hero draw is sold singly, from
// a certain VIP level on.
bool isOnSale(const Role& role, const MSG_CG_PRAY_BUY_C2G& request) {
    if (ePRAY_TYPE{request.prayType} != ePRAY_TYPE::Hero)
        return request.drawCount == 1 || request.drawCount == kTenDraws;
    return request.drawCount == 1 && role.vipLevel() >= kHeroPrayVipLevel && heroesOnOffer(role.world).featured != 0;
}

void buy(Role& role, const MSG_CG_PRAY_BUY_C2G& request) {
    MSG_CG_PRAY_BUY_G2C reply;
    const _tagRES_PRAY_TYPE* row = role.tables().pray_type().FindData(request.prayType);
    if (!row || !isOnSale(role, request)) return role.send(reply);

    std::vector<TableReward> prizes;
    if (const ePRAY_TYPE type{request.prayType}; type != ePRAY_TYPE::Hero) {
        const Well& well = type == ePRAY_TYPE::Coin ? kCoinWell : kDiamondWell;
        prizes = buyAtWell(role, well, *row, request);
        // Read after the purchase, so that a free draw just used shows its new cooldown.
        reply.secondsToFree = secondsToFree(role, well);
    } else if (role.spend(ItemId::kDiamond, row->price)) {
        prizes = drawFromOffer(role.world);
    }
    // Only a failed payment leaves this empty, as both kinds of draw give at least one prize once
    // paid.
    if (prizes.empty()) {
        reply.result = PrayResult::NotEnoughMoney;
        reply.count = 1;  // or the client would not look at the result
        return role.send(reply);
    }
    for (const TableReward& prize : prizes) {
        const Granted granted = role.grant(prize.itemId, prize.count);
        // Reports what grant says it gave, which can differ from the prize drawn, as when a hero
        // was converted.
        reply.rewards[reply.count++] = {granted.convertedHeroId, granted.itemId, static_cast<uint16_t>(granted.count)};
    }
    role.emit(Done{Deed::Drew, request.drawCount, request.prayType});
    role.send(reply);
}

void listHeroes(Role& role, const MSG_CG_PRAY_GET_HEROPRAY_HEROS_C2G&) {
    role.send(heroesOnOffer(role.world));
}

// Must change no stored value: the client asks this after every push of them.
void tellCooldowns(Role& role, const MSG_CG_PRAY_SYNC_PRAY_CDTIME_C2G&) {
    role.send(MSG_CG_PRAY_SYNC_PRAY_CDTIME_G2C{.secondsToFreeCoin = secondsToFree(role, kCoinWell),
                                               .secondsToFreeDiamond = secondsToFree(role, kDiamondWell)});
}

const Feature feature([](Registry& on) {
    on.request(buy);
    on.request(listHeroes);
    on.request(tellCooldowns);
});

}  // namespace
}  // namespace sandbox
