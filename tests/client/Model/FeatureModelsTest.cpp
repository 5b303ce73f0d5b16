/*
 * Covers the smaller feature models: arena, rankings, gift bags, escorts, activities, rewards,
 * bonds, server status and the paid draws. Most tests put rows into the tables or pass packets to
 * a manager, then read the result through its getters. Since the managers answer from tables and
 * player state, each test sets up the rows it relies on before asking. The tests of draws also
 * change a row between cases, which is why they write to it directly.
 */
#include "Model/Activity/ActivityManager.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Bond/HeroXianYuanInfoManager.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Pray/PrayMgr.h"
#include "Model/Ranking/RankingListManager.h"
#include "Model/Reward/RewardManager.h"
#include "Model/Reward/VipGiftBagManager.h"
#include "Model/Server/ServerStatusManager.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using FeatureModelsTest = ModelTest;

TEST_F(FeatureModelsTest, AContestantsHeroesTakeTheirLineUpPositions) {
    ArenaContestantPacket packet;
    packet.id = 40;
    packet.roleId = 5;
    // The id list gives the order, warrior then archer, while the records arrive in places 0 and 4
    // the other way round. Each record has to move to the place of its id, so the warrior's level
    // 10 ends up first.
    packet.heroIds.assign(std::array<uint32_t, 2>{kWarrior, kArcher});
    packet.heroes[0] = RecordOf(kArcher, 50);
    packet.heroes[4] = RecordOf(kWarrior, 10);
    ArenaManager& arena = *ArenaManager::singleton();
    arena.AddArenaContestantInChallengeList(2, ArenaContestant(packet));
    EXPECT_EQ(+arena.GetContestantInChallengeList(2)->heroes[0].level, 10);
    EXPECT_EQ(arena.GetFightValue(2, ArenaList::Challenge), 179u + 339u);
    // Place 1 was never filled, so it is worth 0.
    EXPECT_EQ(arena.GetFightValue(1, ArenaList::Challenge), 0u);

    AddRow(tables().arena_npcdata(), 40, {40, {{1, 1, {1, 1}}, {3, 4, {}}}});
    // Role id 0 makes this a computer opponent: star 3 and quality 4 now come from the second hero
    // in table row 40, while level 50 is still the one in the packet.
    packet.roleId = 0;
    const _tagSERVER_HERO_INFO archer = ArenaContestant(packet).heroes[1];
    EXPECT_EQ(std::tuple(+archer.level, +archer.star, +archer.quality), std::tuple(50, 3, 4u));
}

TEST_F(FeatureModelsTest, TheArenaRankingEndsAtItsFirstGap) {
    ArenaManager& arena = *ArenaManager::singleton();
    // Rank 3 is missing, so only 1 and 2 count although 4 was added. Rank 101 is not kept at all.
    for (const uint32_t rank : {1, 2, 4, 101}) {
        ArenaContestant contestant;
        contestant.rank = rank;
        arena.AddArenaContestantInRanking(contestant);
    }
    EXPECT_EQ(arena.GetContestantInRankingSize(), 2u);
    EXPECT_EQ(arena.GetContestantInRanking(101), nullptr);
}

TEST_F(FeatureModelsTest, IndexesOutOfRangeChangeNothing) {
    ArenaManager& arena = *ArenaManager::singleton();
    RankingListManager& rankings = *RankingListManager::singleton();
    VipGiftBagManager& gifts = *VipGiftBagManager::singleton();
    // SIZE_MAX is what 0 - 1 becomes in an unsigned index, and adding 1 to it gives 0, so a check
    // that adds before comparing would let it through. The calls return nothing; the getters after
    // them show that no entry appeared.
    for (const size_t index : {size_t{255}, SIZE_MAX}) {
        arena.SerializirrorInfoByID(index, 1, 1, "Ann");
        arena.SerializeMirrorTeamInfoByID(0, index, {kMage, 1, 1, 1});
        arena.SetMirrorStateByIndex(index);
        arena.AddArenaMirrorContestantInRanking({}, index);
        rankings.Add(static_cast<RankingList_Type>(index), RankingList());
        gifts.BuyVipGiftBag(index);
        gifts.SetCDTimes(index, 5);

        EXPECT_FALSE(arena.GetMirrorStateFlagByIndex(index));
        EXPECT_EQ(arena.GetArenaMirrorContestantByIndex(index), nullptr);
        EXPECT_EQ(rankings.GetSize(static_cast<RankingList_Type>(index)), 0u);
        // The purchase with this index was ignored, so the bag still counts as not bought.
        EXPECT_TRUE(gifts.JudgeFirstByVIPLevel(index));
    }
}

TEST_F(FeatureModelsTest, AnOpenedBoxListsItsRealPrizes) {
    _tagSERVER_BOX_INFO box;
    box.id = 3050001;
    // A prize needs both an id and a count: the sword has a count of 0 and the second entry has no
    // id, which leaves the ore as the only item, at index 0.
    box.itemIds.assign(std::array<uint32_t, 3>{kSword, 0, kOre});
    box.itemCounts.assign(std::array{0u, 4u, 9u});
    ArenaManager& arena = *ArenaManager::singleton();
    arena.SerializeActivityBoxInfo(box);
    // The box is opened by id, so its content has to be stored first.
    arena.SetOpenActivityBox(box.id);
    ASSERT_EQ(arena.GetItemNum(), 1);
    EXPECT_EQ(std::pair(arena.GetItemIDByIndex(0), arena.GetItemNumByIndex(0)), std::pair(+kOre, 9u));
}

TEST_F(FeatureModelsTest, FactionsRankByScoreOrProgressThenId) {
    RankingListManager& rankings = *RankingListManager::singleton();
    // Factions 3 and 2 tie at a score of 10 and the lower id goes first, behind 7 with its 50. The
    // second sort goes by build progress, 9, 5 and 1, which gives 2, 7, 3.
    for (const auto& [id, score, progress] : {std::tuple(3u, 10u, 1u), {2u, 10u, 9u}, {7u, 50u, 5u}}) {
        _tagCLIENT_FACTION_RANKINFO_PART_PACKET packet;
        packet.id = id;
        packet.score = score;
        packet.buildProgress = progress;
        rankings.Add(FactionRankingList(packet));
    }
    const auto ids = [&rankings] {
        std::vector<uint32_t> order;
        while (const auto* entry = rankings.GetFactionByIndex(order.size())) order.push_back(entry->getID());
        return order;
    };
    rankings.SortFactionRankListByScore();
    EXPECT_THAT(ids(), ElementsAre(7, 2, 3));
    rankings.SortFactionRankListByLevel();
    EXPECT_THAT(ids(), ElementsAre(2, 7, 3));
    rankings.Clear(RankingList_Type::All);
    EXPECT_THAT(ids(), IsEmpty());
}

TEST_F(FeatureModelsTest, ARobberyUpdatesOnlyItsOwnersConvoys) {
    HuSongMgr& escorts = *HuSongMgr::singleton();
    MSG_CG_HUSONG_HUSONGLIST_G2C road;
    // The same kind of convoy is held in two lists, the road's and the enemies'. Role 9 is only
    // among the enemies, so role 8's convoy on the road must stay at 0 robberies.
    road.escorts[1].roleId = 8;
    escorts.SerializeInfo(road);
    MSG_CG_HUSONG_ENMYLIST_G2C enemies;
    enemies.escorts[8].roleId = 9;
    escorts.SerializeInfo(enemies);

    MSG_CG_HUSONG_ROBEND_G2C robbery;
    robbery.roleId = 9;
    robbery.timesRobbed = 2;
    escorts.SerializeInfo(robbery);
    EXPECT_EQ(+escorts.GetEnmyObjByIndex(8)->timesRobbed, 2);
    EXPECT_EQ(+escorts.GetHuSongObjByID(8)->timesRobbed, 0);
    // Only the filled place is counted, yet it keeps its index 8 and does not move up.
    EXPECT_EQ(escorts.GetEnmyObjNum(), 1u);
    // An unused place has role id 0, so a search for 0 must not return one.
    EXPECT_EQ(escorts.GetHuSongObjByID(0), nullptr);
}

// A pushed status moves the activity into or out of the completed set at once, so the town's point follows it.
TEST_F(FeatureModelsTest, EveryUpdateOfAnActivityPlacesItInTheCompletedSet) {
    using enum eACTIVITY_STATUS_TYPE;
    AddRow(tables().activity(), 4, {});
    AddRow(tables().activity(), 6, {});
    ActivityManager& activities = *player().GetActivityManager();
    activities.SerializeInfo({4, New, 0});
    activities.SerializeInfo({4, Completed, 1});
    activities.SerializeInfo({5, Completed, 1});
    activities.SerializeInfo({6, Completed, 1});
    EXPECT_THAT(activities.getCompletedActivityId(), ElementsAre(4, 6)) << "an activity the table lacks is ignored";
    // A taken prize and a return to New both remove an activity, so the set is empty after these
    // two.
    activities.SerializeInfo({4, PrizeTaken, 1});
    activities.SerializeInfo({6, New, 0});
    EXPECT_FALSE(activities.IsHasCompletedActivity());
    activities.SerializeInfo({6, Completed, 2});
    // The full refresh has to arrive at the same set as the single updates did.
    activities.updateCompletedActivity();
    EXPECT_THAT(activities.getCompletedActivityId(), ElementsAre(6));
}

TEST_F(FeatureModelsTest, RewardBagsCountFromTheHighestId) {
    RewardManager& rewards = *player().GetRewardManager();
    // Id 8 comes twice but is held once, which makes three bags: index 0 is 8, and index 3 is
    // already past the end.
    for (const uint32_t id : {3, 8, 5, 8}) rewards.AddItem(RewardBag({.itemId = id}), true);
    EXPECT_EQ(rewards.getALLItemNum(), 3);
    EXPECT_EQ(rewards.FindItemByIndex(0)->GetItemID(), 8u);
    EXPECT_EQ(rewards.FindItemByIndex(3), nullptr);
}

TEST_F(FeatureModelsTest, ABondIsActiveWithAllItsMembers) {
    // The 0 between 11 and 12 is an unused place, not a member; otherwise the bond could never be
    // complete. The second bond has no members and must not pass as complete for that reason.
    AddRow(tables().groupskill(), 1, {1, {}, {}, {}, {11, 0, 12}, 0, 0, 0});
    AddRow(tables().groupskill(), 2, {2, {}, {}, {}, {}, 0, 0, 0});
    const HeroXianYuanInfoManager& bonds = *HeroXianYuanInfoManager::singleton();
    // The order of the heroes does not matter, and hero 30, who belongs to no bond, is left out.
    // The result has an entry for each member of the bond.
    EXPECT_THAT(bonds.GetActivedXianYuanFromHeros(std::vector{12u, 30u, 11u}), ElementsAre(Key(11), Key(12)));
    EXPECT_THAT(bonds.GetActivedXianYuanFromHeros(std::vector{11u, 30u}), IsEmpty());
    EXPECT_THAT(bonds.GetXianYuanNeedsHeros(1), ElementsAre(11, 12));
    // Hero id 0 must not collect bonds from the unused places.
    EXPECT_THAT(bonds.GetHeroXianYuanInfo(0), IsEmpty());
}

TEST_F(FeatureModelsTest, AServersStatusTextComesFromItsListRow) {
    AddMessage(10018, "Down");
    AddMessage(10019, "Smooth");
    AddMessage(10020, "Busy");
    ParserManager::singleton()->Add_RES_SERVER_LIST({1, 1, {}, {}, 10019});
    ParserManager::singleton()->Add_RES_SERVER_LIST({2, 2, {}, {}, 55555});
    ServerStatusManager servers;
    // All three servers report the same status. Server 1 takes the text its row names, server 2
    // names a text that does not exist and server 3 has no row, so both fall back to "Busy".
    // Server 4 has reported nothing and counts as down.
    servers.SerializeInfo(std::vector<_tagCLIENT_SERVER_STATUS_PACKET>{{1, 0}, {2, 0}, {3, 0}});
    for (const auto& [id, text] : {std::pair(1u, "Smooth"), {2u, "Busy"}, {3u, "Busy"}, {4u, "Down"}})
        EXPECT_EQ(servers.FindServerStatus(id), text);
}

}  // namespace

namespace {

// A draw without a free cooldown is never free, however long ago the last free one was.
TEST_F(FeatureModelsTest, OnlyADrawWithAFreeCooldownIsEverFree) {
    const struct {
        ePRAY_TYPE type;
        uint32_t freeCooldown;
        bool free;
    } cases[] = {
        {ePRAY_TYPE::Coin, 600, true},
        {ePRAY_TYPE::Coin, 0, false},
        {ePRAY_TYPE::Diamond, 172800, true},
        {ePRAY_TYPE::Diamond, 0, false},
    };
    for (const auto& each : cases) {
        const auto type = static_cast<uint32_t>(each.type);
        AddRow(tables().pray_type(), type, {type, 0, 288, 2590, 5, 0});
        // The coin and diamond rows are each used twice with another cooldown, so the value is
        // written into the stored row to make sure the second case does not run with the first
        // one's.
        const_cast<_tagRES_PRAY_TYPE*>(tables().Get_RES_PRAY_TYPE_Data(type))->freeCooldown = each.freeCooldown;
        const PrayInterface& pray = *PrayMgr::singleton()->GetPrayInterface(each.type);
        EXPECT_EQ(pray.canBeFree(), each.free) << type << " " << each.freeCooldown;
        // Nothing has been drawn in this test, so no cooldown is running and a draw that can be
        // free is free now.
        EXPECT_EQ(pray.isFreeNow(), each.free) << type << " " << each.freeCooldown;
    }
}

}  // namespace

namespace {

void SetPrayRow(const _tagRES_PRAY_TYPE& row) {
    const ParserManager& tables = *ParserManager::singleton();
    // Add makes sure that a row exists, and the assignment below then overwrites all of it,
    // including a row left by an earlier case. The tables are handed out as const, hence the
    // casts.
    const_cast<Parser<_tagRES_PRAY_TYPE>&>(tables.pray_type()).Add(row.type, row);
    *const_cast<_tagRES_PRAY_TYPE*>(tables.Get_RES_PRAY_TYPE_Data(row.type)) = row;
}

// Only the coin draw has free draws by the day; using more than are left leaves none, never a debt.
TEST_F(FeatureModelsTest, FreeDrawsAreCountedWithinTheDaysAllowance) {
    // With 5 a day, 1 used leaves 4 and 7 used leaves 0, not -2. Using three more stops at the
    // limit: 1 becomes 4, while 4 becomes 5 instead of 7. The diamond draw has the same 5 in its
    // row but reports 0 and leaves the coin counter at 1.
    const struct {
        ePRAY_TYPE type;
        uint8_t used;
        int remain;
        int total;
        uint8_t usedAfterThree;
    } cases[] = {
        {ePRAY_TYPE::Coin, 1, 4, 5, 4},
        {ePRAY_TYPE::Coin, 4, 1, 5, 5},
        {ePRAY_TYPE::Coin, 7, 0, 5, 5},
        {ePRAY_TYPE::Diamond, 1, 0, 0, 1},
    };
    for (const auto& each : cases) {
        const auto type = static_cast<uint32_t>(each.type);
        SetPrayRow({.type = type, .price = 100, .priceOfTen = 900, .freePerDay = 5, .freeCooldown = 600});
        player().SetDailyState(eDAILYSTATE_TYPE::FreeCoinPrays, each.used);
        PrayInterface& pray = *PrayMgr::singleton()->GetPrayInterface(each.type);
        // A start value that no case expects shows that the call really writes the total.
        int total = -1;
        EXPECT_EQ(pray.getFreeRemain(&total), each.remain) << type << " " << +each.used;
        EXPECT_EQ(total, each.total) << type;
        pray.IncreaseUsedFreeTimes(3);
        EXPECT_EQ(player().GetDailyState(eDAILYSTATE_TYPE::FreeCoinPrays), each.usedAfterThree) << type;
    }
}

TEST_F(FeatureModelsTest, ADrawsCooldownAndTenPriceComeFromItsRow) {
    // The ratio compares ten draws at once with ten single ones: 900 / (100 * 10) = 0.9. With a
    // price of 0 that would divide by zero, so the result is 0. Without a free cooldown the coin
    // and diamond draws wait 5184000 seconds, which is 60 * 86400, but the hero draw reports 0.
    const struct {
        ePRAY_TYPE type;
        uint32_t freeCooldown;
        uint32_t cooldown;
        uint32_t price;
        float ratio;
    } cases[] = {
        {ePRAY_TYPE::Coin, 600, 600, 100, 0.9F},
        {ePRAY_TYPE::Coin, 0, 5184000, 100, 0.9F},  // sixty days when there is no free draw
        {ePRAY_TYPE::Diamond, 0, 5184000, 0, 0},    // a row without a price has no ratio
        {ePRAY_TYPE::Hero, 0, 0, 100, 0.9F},
        {ePRAY_TYPE::Hero, 600, 600, 100, 0.9F},
    };
    for (const auto& each : cases) {
        const auto type = static_cast<uint32_t>(each.type);
        SetPrayRow({.type = type, .price = each.price, .priceOfTen = 900, .freeCooldown = each.freeCooldown});
        const PrayInterface& pray = *PrayMgr::singleton()->GetPrayInterface(each.type);
        EXPECT_EQ(pray.getCDTime(), each.cooldown) << type << " " << each.freeCooldown;
        float ratio = -1;
        EXPECT_EQ(pray.getPriceOfTen(&ratio), 900U) << type;
        EXPECT_FLOAT_EQ(ratio, each.ratio) << type;
        // A hero draw without a cooldown reports no time left to wait, yet it must not count as
        // free; testing only the remaining time would get this wrong.
        if (each.type == ePRAY_TYPE::Hero) EXPECT_EQ(pray.isFreeNow(), each.freeCooldown != 0) << "nothing to wait for";
    }
}

}  // namespace
