/*
 * Checks the roles that fill a world without belonging to a player: that they obey the game's
 * tables, come out alike for one seed, cannot be entered, and are added once to a world saved
 * without them. A small feature defined here hooks into the same seeding and ticking, giving each
 * such role a countdown that ends in a letter. Seeding draws the countdowns, each tick runs them
 * down, and deliver() either reaches the reader's client or leaves the letter waiting in the role.
 * The world remembers which features have seeded, and that record decides whether populate() calls
 * one again.
 */
#include "sandbox/Population.h"
#include "Core/Random.h"
#include "Model/Protocol/FightPower.h"
#include "Model/Protocol/GrowthRules.h"
#include "tests/sandbox/SandboxTest.h"

#include <set>
#include <sqlite3.h>

namespace sandbox {
namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::SizeIs;

// A feature of the test's own, as a later feature would be written: each of the population gets a pen, and writes a
// letter to the role named "reader" whenever its pen's time comes, online or not.
constexpr const char* kReader = "reader";
constexpr uint32_t kLetterInterval = 30;

struct Pen {
    static constexpr const char* kName = "pen";
    // Zero means no pen was handed out, and write() then leaves the role alone.
    uint32_t secondsToWrite = 0;
    void fields(auto& field) { field("secondsToWrite", secondsToWrite); }
};

// Packed so that no padding gets between the header and the fields, as messages travel as plain
// bytes.
struct [[gnu::packed]] Letter : Message<MsgCategory::Msg, 250> {
    uint32_t writerId = 0;
};

// below(30) gives 0 to 29, so the added 1 makes the range 1 to 30 and keeps clear of 0, which
// would mean no pen.
void handOutPens(World&, std::span<Role* const> population, engine::Random& random) {
    for (Role* role : population) role->state<Pen>().secondsToWrite = 1 + random.below(kLetterInterval);
}

// Runs one role's countdown and writes at most one letter per tick. With 12 seconds left, a tick
// of 5 leaves 7, while a tick of 30 writes a letter and starts again from 30, dropping the 18
// seconds left over. The countdown starts again even when no role has the reader's name.
void write(Role& role, const Tick& tick) {
    if (!role.isPopulation()) return;
    Pen& pen = role.state<Pen>();
    if (pen.secondsToWrite == 0) return;
    // Strictly greater, so a pen whose time is exactly the tick's length writes now.
    if (pen.secondsToWrite > tick.seconds) {
        pen.secondsToWrite -= tick.seconds;
        return;
    }
    pen.secondsToWrite = kLetterInterval;
    Letter letter;
    letter.writerId = role.id;
    if (Role* reader = role.world.findRoleByName(kReader)) reader->deliver(letter);
}

// Registered while the program starts up, so the worlds of the tests here already have it. The
// name "letters" is what the world notes once the seeding has been done.
const Feature letters([](Registry& on) {
    on.seed("letters", handOutPens);
    on.event(write);
});

class SandboxPopulation : public SandboxTest {
protected:
    std::vector<Role*> population() { return server->world().population(); }

    // The whole of each role as text, so that comparing two worlds covers every saved field
    // without naming it.
    std::vector<std::string> saved() {
        std::vector<std::string> documents;
        for (Role* role : population()) documents.push_back(toJson(role->save()));
        return documents;
    }

    std::vector<uint32_t> pens() {
        std::vector<uint32_t> seconds;
        for (Role* role : population()) seconds.push_back(role->state<Pen>().secondsToWrite);
        return seconds;
    }
};

// The two halves of a name may come from different rows, so each first part is tried with each
// second part until one pair fits.
bool isDrawnName(const TableSet& tables, const std::string& name) {
    for (const auto& first : tables.player_name()) {
        for (const auto& second : tables.player_name()) {
            if (std::string(first.firstPart) + std::string(second.secondPart) == name) return true;
        }
    }
    return false;
}

TEST_F(SandboxPopulation, FortyRolesOfEveryLevelWithHeroesAndLineUpsThatNobodyOwns) {
    World& world = server->world();
    const TableSet& tables = world.tables;
    ASSERT_THAT(population(), SizeIs(Population::kSize));
    std::set<std::string> names;
    std::set<uint32_t> levels;
    size_t shownOnline = 0;
    for (Role* role : population()) {
        SCOPED_TRACE(role->name);
        names.insert(role->name);
        levels.insert(role->level);
        EXPECT_TRUE(isDrawnName(tables, role->name));
        EXPECT_GE(role->level, Population::kLowestLevel);
        EXPECT_LE(role->level, Population::kHighestLevel);
        // Whole-number division: level 23 allows up to VIP 4, level 60 up to VIP 12.
        EXPECT_LE(role->vipLevel(), role->level / 5u);
        EXPECT_FALSE(role->isOnline());
        shownOnline += role->seemsOnline();
        // Those shown online were last seen at this very moment; with the next line, the rest must
        // have been seen earlier.
        EXPECT_EQ(role->lastSeen() == world.now(), role->shownOnline);
        EXPECT_LE(role->lastSeen(), world.now());

        // Row 0 stands in when no row has the role's head code.
        const auto* head = tables.player_heads().FindData(0);
        for (const auto& row : tables.player_heads()) {
            if (row.headCode == role->head) head = &row;
        }
        ASSERT_TRUE(head);
        // For a head of kind 0 the code doubles as a hero id: the role must own that hero, at
        // quality 7 or above.
        if (head->kind == 0) EXPECT_GE(role->findHero(role->head)->quality, 7u);

        ASSERT_GE(role->heroes.size(), 2u);
        std::vector<std::pair<uint32_t, uint32_t>> powers;
        for (const auto& [heroId, hero] : role->heroes) {
            const auto* summon = tables.summonlist().FindData(heroId);
            ASSERT_TRUE(summon);
            EXPECT_GE(hero.stars, summon->initialStars);
            EXPECT_LE(hero.stars, 5);
            EXPECT_LE(hero.level, role->heroLevelLimit());
            EXPECT_GE(hero.quality, 1u);
            EXPECT_LE(hero.quality, 10u);
            // Equipment sets are keyed by hero id plus quality, so hero 101000 at quality 2 has
            // its set at 101002.
            const auto* set = tables.hero_equips().FindData(heroId + hero.quality);
            for (size_t slot = 0; slot < kEquipSlots; ++slot) {
                // An empty slot is allowed. A filled one must hold the very item the set has for
                // that slot, at a level the hero has reached.
                if (hero.equipIds[slot] == 0) continue;
                ASSERT_TRUE(set);
                EXPECT_EQ(hero.equipIds[slot], set->itemIds[slot]);
                EXPECT_LE(tables.items().FindData(hero.equipIds[slot])->requiredLevel, hero.level);
                EXPECT_GE(hero.equipLevels[slot], 1);
            }
            // Power is worked out afresh from the hero's record, not read from the role. The
            // stable sort below keeps equal powers in the order the heroes were visited, so a tie
            // still has one expected line-up.
            powers.emplace_back(GetFightPower(tables, ConvertHeroRecord<_tagSERVER_HERO_INFO>(hero.record(heroId))),
                                heroId);
        }
        // The strongest five stand in both line-ups that others meet.
        std::ranges::stable_sort(powers, std::greater{}, [](const auto& entry) { return entry.first; });
        uint32_t total = 0;
        // A role may own as few as two heroes, hence the smaller of the two sizes.
        for (size_t place = 0; place < std::min<size_t>(powers.size(), kTeamSize); ++place) {
            EXPECT_EQ(role->lineUps.at(TEAM_TYPE::Attack)[place], powers[place].second);
            total += powers[place].first;
        }
        EXPECT_EQ(role->lineUps.at(TEAM_TYPE::Defence), role->lineUps.at(TEAM_TYPE::Attack));
        EXPECT_EQ(role->lineUpPower(TEAM_TYPE::Defence), total);
        EXPECT_GT(total, 0u);
    }
    EXPECT_THAT(names, SizeIs(Population::kSize));
    EXPECT_GT(levels.size(), 20u);
    EXPECT_GT(shownOnline, 0u);
    EXPECT_LT(shownOnline, Population::kSize / 2);
    // The world's own stream goes on as though there were no population.
    EXPECT_EQ(world.random.next(), engine::Random(1).next());
}

TEST_F(SandboxPopulation, IsTheSameInEveryWorldOfOneSeedAndNoneCanBeEntered) {
    const std::vector<std::string> first = saved();
    restart();
    EXPECT_THAT(saved(), ElementsAreArray(first));

    prepare();
    const Role& other = *population().front();
    auto handshake = handshakeAfter(loginOf("player"));
    Client& client = connect(server->gamePort());
    EXPECT_EQ(ask(client, handshake), "7/1");
    handshake.permitCode = "forged";
    EXPECT_EQ(ask(client, handshake), "7/2");
    // The line was accepted for the player's own account, which still gives it no way into a role
    // of the population.
    EXPECT_EQ(ask(client, MSG_CG_CHAR_ENTERSERVER_C2G{{}, other.id}), "8/8");
}

TEST_F(SandboxPopulation, AWorldMadeBeforeItGetsItAtTheNextStartAndKeepsItsRoles) {
    const testing_support::TempDirectory folder;
    options.databaseFile = folder.path() / "world.db";
    restart();
    // Names are copied out because the roles themselves are gone after the restart.
    const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (Role* role : population()) all.push_back(role->name);
        return all;
    }();
    const uint32_t playerId = prepare().id;
    // The server must let go of the file before the test opens and edits it.
    server.reset();

    // Take the population out, as though the world had been made before it existed.
    const std::string worldJson = Database(options.databaseFile, true).documents().at("world");
    Value::Dictionary states = parseJson(worldJson, "world").dictionary();
    // The list of features already seeded is part of this state, so removing it makes the next
    // start seed from the beginning.
    ASSERT_EQ(states.erase(Population::kName), 1u);
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(options.databaseFile.c_str(), &file), SQLITE_OK);
    // In sqlite3_mprintf, %% yields the plain % that LIKE needs, and %Q quotes the JSON and
    // doubles any apostrophe in it. Account id 0 marks the population's roles, so the player's own
    // document stays.
    char* update = sqlite3_mprintf("DELETE FROM documents WHERE json LIKE '%%\"accountId\":\"0\"%%';"
                                   "UPDATE documents SET json = %Q WHERE name = 'world';",
                                   toJson(states).c_str());
    EXPECT_EQ(sqlite3_exec(file, update, nullptr, nullptr, nullptr), SQLITE_OK);
    // Text from sqlite3_mprintf comes from SQLite's allocator and has to be returned through
    // sqlite3_free.
    sqlite3_free(update);
    sqlite3_close(file);

    restart();
    std::vector<std::string> remade;
    for (Role* role : population()) {
        remade.push_back(role->name);
        // The remade roles take ids after the player's, so an id already in use is never handed
        // out again.
        EXPECT_GT(role->id, playerId);
    }
    EXPECT_THAT(remade, ElementsAreArray(names));
    EXPECT_EQ(prepare().id, playerId);
    // Another start must find the population in place and not add a second one.
    restart();
    EXPECT_THAT(population(), SizeIs(Population::kSize));
}

TEST_F(SandboxPopulation, AFeatureSeedsItsOwnStateOnceAndWritesWhileItsReaderIsAway) {
    const std::vector<uint32_t> handedOut = pens();
    EXPECT_THAT(handedOut, Each(testing::AllOf(testing::Ge(1u), testing::Le(kLetterInterval))));
    EXPECT_GT(std::set(handedOut.begin(), handedOut.end()).size(), 10u);

    // A feature that a world has not met yet seeds at its next start; one that has seeded does not again.
    World& world = server->world();
    for (Role* role : population()) role->state<Pen>().secondsToWrite = 0;
    // Makes the world forget this one seeding. The pens must then come out as at first, so a
    // feature's draws may not depend on when it is seeded or on which others were seeded with it.
    world.state<Population>().seeded.erase("letters");
    populate(world);
    EXPECT_THAT(pens(), ElementsAreArray(handedOut));
    population().front()->state<Pen>().secondsToWrite = 7;
    populate(world);
    EXPECT_EQ(pens().front(), 7u);

    // Away, the reader's letters wait; they come after its entry, and then as they are written.
    Role& reader = prepare(kReader);
    // Each pen has between 1 and 30 seconds left, so 30 seconds bring exactly one letter from each
    // role.
    server->advanceTime(kLetterInterval);
    server->poll();
    EXPECT_THAT(reader.undelivered, SizeIs(Population::kSize));
    Client& client = connect(server->gamePort());
    EXPECT_EQ(ask(client, handshakeAfter(loginOf(kReader))), "7/1");
    const std::string entry = ask(client, MSG_CG_CHAR_ENTERSERVER_C2G{{}, reader.id});
    EXPECT_TRUE(reader.undelivered.empty());
    const auto received = client.all<Letter>();
    ASSERT_THAT(received, SizeIs(Population::kSize));
    // The unary plus passes a copy: the expectation takes its arguments by reference, which cannot
    // bind to a field of a packed struct.
    EXPECT_EQ(+received.front()->writerId, population().front()->id);
    EXPECT_LT(entry.find("8/7"), entry.find(DescribeMsgKey(Letter::kKey)));

    server->advanceTime(kLetterInterval);
    hear(client);
    EXPECT_THAT(client.all<Letter>(), SizeIs(Population::kSize));
    // Equal to the number of letters, so nothing else was pushed meanwhile.
    EXPECT_EQ(client.inbox.size(), Population::kSize);

    // A client that comes back to its role gets what came in the gap after its handshake's reply.
    const auto handshake = server->requests<MSG_CG_CONNECT_ENTERSERVER_C2G>().back();
    server->cutLines();
    server->advanceTime(kLetterInterval);
    hear(client);
    Client& back = connect(server->gamePort());
    EXPECT_EQ(ask(back, handshake).substr(0, 3), "7/2");
    EXPECT_THAT(back.all<Letter>(), SizeIs(Population::kSize));
}

}  // namespace
}  // namespace sandbox
