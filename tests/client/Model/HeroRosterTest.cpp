/*
 * Feeds server replies to the packet handler as raw bytes and checks what they do to the player's
 * heroes, silver and bag. Each test first fills the roster through the fixture, then parses one
 * reply at a time and reads the result back through the player.
 */
#include "Model/Protocol/HeroReplies.h"
#include "Network/PacketHandler.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using HeroRoster = ModelTest;

// Walks the indexes until the list returns null, so the ids come in list order and the comparisons
// below depend on that order.
std::vector<uint32_t> Owned() {
    std::vector<uint32_t> ids;
    for (size_t i = 0; const Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByIndex(i); ++i)
        ids.push_back(hero->GetID());
    return ids;
}

TEST_F(HeroRoster, AHeroThatEatsOthersGrowsAndTheyAndOneItemAreGone) {
    for (const uint32_t id : {kWarrior, kArcher, kMage}) Own(id);
    Give(kOre, 3);
    MSG_CG_HERO_UPGRADE_G2C reply{.heroId = kWarrior, .exp = 40, .level = 5, .silver = 1234, .itemId = kOre};
    // The eaten ids leave gaps and include a hero the player does not own; neither may stop the
    // later entry at index 9 from being handled.
    reply.eatenHeroIds.set(0, kArcher);
    reply.eatenHeroIds.set(9, kMage);
    reply.eatenHeroIds.set(4, kUnknownHero);
    PacketHandler::singleton()->ParsePacket_CG(BytesOf(reply));

    EXPECT_THAT(Owned(), testing::ElementsAre(kWarrior));
    const Hero& warrior = *player().GetHeroInfoFormHeroListByID(kWarrior);
    EXPECT_EQ(std::pair(+warrior.GetLevel(), warrior.GetExp()), std::pair(5, 40u));
    EXPECT_EQ(player().GetSilverCoin(), 1234u);
    EXPECT_EQ(bag().FindItem(kOre)->GetNum(), 2u);
}

TEST_F(HeroRoster, ASaleRemovesExactlyItsCountAndAddsTheSilver) {
    const struct {
        uint8_t count;
        std::vector<uint32_t> left;
    } cases[] = {{0, {kWarrior, kArcher, kMage}},
                 {2, {kMage}},
                 {255, {}}};  // more than the message holds: every listed id goes, and nothing beyond
    // The silver in this reply is an amount to add, 100 + 500 = 600, whereas the upgrade reply
    // carries the new balance.
    for (const auto& row : cases) {
        SCOPED_TRACE(+row.count);
        // Empties the roster, so that heroes left by the previous row do not mix with this one's.
        player().Release();
        for (const uint32_t id : {kWarrior, kArcher, kMage}) Own(id);
        player().SetSliverCoin(100);
        MSG_CG_HERO_SALE_G2C reply{.count = row.count, .silver = 500};
        reply.heroIds.assign(std::array{kWarrior, kArcher, kMage});
        PacketHandler::singleton()->ParsePacket_CG(BytesOf(reply));
        EXPECT_EQ(Owned(), row.left);
        EXPECT_EQ(player().GetSilverCoin(), 600u);
    }
}

}  // namespace
