// A server that sends what it should not: bodies cut short, counts that promise more records than follow, texts that
// never end and numbers far out of range, in the town and with each feature's screen open. One game plays them all.
// What the checked view refuses must change nothing on screen and leave one line in the log; what it takes, however
// wild, must neither crash the game nor trouble the sanitizers, and the player finds the way back to the town.

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "Model/Arena/ArenaManager.h"
#include "Model/Protocol/Arena.h"
#include "Model/Protocol/ArenaMirror.h"
#include "Model/Protocol/Faction.h"
#include "Model/Protocol/FactionExplore.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Requests/PackSend.h"
#include "Network/PacketHandler.h"
#include "View/Activity/GuiMgrActivity.h"
#include "View/Activity/InvitationCodeView.h"
#include "View/Activity/Kaifu7DayView.h"
#include "View/Arena/ArenaView.h"
#include "View/ArenaMirror/GuiMgrArenaMirror.h"
#include "View/Battle/FightSceneView.h"
#include "View/Battle/GuiMgrFight.h"
#include "View/Chat/GuiMgrChat.h"
#include "View/Escort/GuiMgrEscort.h"
#include "View/FactionExplore/FactionExploreView.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"
#include "View/Friend/SocialView.h"
#include "View/FriendCopy/FriendCopyView.h"
#include "View/Home/GuiMgrHome.h"
#include "View/Home/HomePageView.h"
#include "View/Mail/GuiMgrMail.h"
#include "View/Ranking/RankingListView.h"
#include "View/StageActivity/StageActivityView.h"
#include "View/ZorevEvadid/GuiMgrZorevEvadid.h"
#include "tests/support/InWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

namespace {

enum CreateTag { kFound = 553, kFoundIt = 21 };

using Body = std::vector<uint8_t>;

struct HandledMessage {
    MsgKey key = 0;
    std::string handler;
    MessageLayout layout;
};

// The handled messages of these categories, read from the table of every message the client takes.
std::vector<HandledMessage> ReadHandled(const std::set<unsigned>& categories, bool everyRoleMessage = false) {
    std::ifstream file(testing_support::sourceDirectory() / "tests/client/Network/Handlers.tsv");
    std::vector<HandledMessage> handled;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream fields(line);
        unsigned category = 0;
        unsigned protocol = 0;
        char slash = 0;
        HandledMessage message;
        fields >> category >> slash >> protocol >> message.handler;
        if (!categories.contains(category)) continue;
        // Of the role's own messages, only the card and the invitation codes: the rest log in, out or level up.
        if (!everyRoleMessage && category == 8 && protocol != 18 && protocol != 20 && protocol != 22) continue;
        message.key = MakeMsgKey(static_cast<MsgCategory>(category), static_cast<uint8_t>(protocol));
        const MessageLayout* layout = PacketHandler::singleton()->GetLayout(message.key);
        if (!layout) continue;  // not taken yet; the table's own test says which
        message.layout = *layout;
        handled.push_back(message);
    }
    return handled;
}

Body Filled(MsgKey key, size_t size, uint8_t fill) {
    Body body(std::max<size_t>(size, sizeof(MSG_BASE)), fill);
    body[0] = static_cast<uint8_t>(key & 0xFF);
    body[1] = static_cast<uint8_t>(key >> 8);
    return body;
}

void SetCount(Body& body, const MessageLayout& layout, uint64_t count) {
    std::memcpy(body.data() + layout.countAt, &count, layout.countSize);
}

// Every body that the checked view must refuse: each length short of the fixed part, and counts that the body cannot
// hold (one record with none there, three with two and a half there, the largest count with one there).
std::vector<Body> Malformed(const HandledMessage& message) {
    const MessageLayout& layout = message.layout;
    std::vector<Body> bodies;
    for (size_t size = sizeof(MSG_BASE); size < layout.shortest; ++size)
        bodies.push_back(Filled(message.key, size, 0xA5));
    if (layout.countSize == 0) return bodies;
    const size_t record = layout.recordSize;
    const struct {
        uint64_t count;
        size_t rest;
    } shortOfRecords[] = {
        {1, 0},
        {3, 2 * record + record / 2},
        {(uint64_t{1} << (8 * layout.countSize - 1) << 1) - 1, record},
    };
    for (const auto& [count, rest] : shortOfRecords) {
        Body body = Filled(message.key, layout.fixed + rest, 0);
        SetCount(body, layout, count);
        bodies.push_back(body);
    }
    return bodies;
}

// Bodies that the checked view takes, with every number at its largest and no text ending in its field, with every
// byte a letter, and with nothing at all; a count, where there is one, announces the two records that follow.
std::vector<Body> Wild(const HandledMessage& message) {
    const MessageLayout& layout = message.layout;
    const size_t records = layout.countSize > 0 ? 2 : 0;
    std::vector<Body> bodies;
    for (const uint8_t fill : {uint8_t{0xFF}, uint8_t{'A'}, uint8_t{0x00}}) {
        Body body = Filled(message.key, layout.fixed + records * layout.recordSize, fill);
        if (records > 0) SetCount(body, layout, records);
        bodies.push_back(body);
    }
    return bodies;
}

// A screen that replies may find open, with the categories whose messages concern it.
struct FeatureScreen {
    const char* className;
    std::set<unsigned> categories;
    std::function<void()> open;
};

// Arena 32, 55; ranking lists 57 and role cards 8; climb 42, 56; activities 47; peach garden 40; tower 41; seven days
// 52 and 21; chat 20, 21, 27, 48; friends and friend copy 14, 26; mail 24; the guild 45, 58; escort 46.
const std::set<unsigned> kFeatureCategories = {8,  14, 20, 21, 24, 26, 27, 32, 40, 41,
                                               42, 45, 46, 47, 48, 52, 55, 56, 57, 58};

// The errors with which handlers refuse what they cannot take.
const char* const kRefusals[] = {"came without a role"};

class Hostile : public testing_support::InWorld {
protected:
    void foundAGuild() {
        GuiMgr::Find<HomePageView>()->ScrollToRight();
        tapText("Guild Hall");
        wait("FactionListView");
        tap("FactionListView", kFound);
        wait("FactionCreateView");
        tapField("FactionCreateView");
        erase();
        type("Emberwatch");
        tap("FactionCreateView", kFoundIt);
        wait("FactionHomePageView");
        backToTown();
    }

    // What the sandbox holds of the role's guild, after wild replies made the game forget it.
    void restoreGuild() {
        PackSend::singleton()->SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::Login);
        run(0.5F);
    }

    std::vector<FeatureScreen> screens() {
        const auto request = [this](const char* className, const std::function<void()>& send) {
            return [this, className, send] {
                send();
                wait(className);
            };
        };
        const auto direct = [this](const char* className, const std::function<bool()>& open) {
            return [this, className, open] {
                ASSERT_TRUE(open()) << className;
                wait(className);
            };
        };
        return {
            {"ArenaView", {32, 55}, direct("ArenaView", OpenArenaView)},
            {"ArenaMirrorView", {32, 55}, direct("ArenaMirrorView", OpenArenaMirrorView)},
            {"RankingListView", {8, 57}, direct("RankingListView", OpenRankingListView)},
            {"ZorevEvadidView", {42, 56}, direct("ZorevEvadidView", OpenZorevEvadidView)},
            {"ActivityMainView", {47}, direct("ActivityMainView", [] { return OpenActivityMainView(); })},
            {"PeachActivityView", {40}, direct("PeachActivityView", OpenPeachActivityView)},
            {"TowerActivityView", {41}, direct("TowerActivityView", OpenTowerActivityView)},
            {"Kaifu7DayView", {21, 52}, direct("Kaifu7DayView", [] { return Kaifu7DayView::OpenKaifu7DayView(); })},
            {"InvitationCodeView",
             {8},
             direct("InvitationCodeView", [] { return GuiMgr::Open<InvitationCodeView>(); })},
            {"ChatMsgView", {20, 21, 27, 48, 58}, direct("ChatMsgView", [] { return OpenChatMsgView(); })},
            {"SocialView", {14}, direct("SocialView", [] { return OpenSocialView(); })},
            {"FriendCopyView", {14, 26}, direct("FriendCopyView", [] { return OpenFriendCopyView(); })},
            {"MailView", {21, 24}, request("MailView", OpenMailBox)},
            {"EscortView", {46}, direct("EscortView", OpenEscortView)},
            {"FactionHomePageView",
             {45, 58},
             request("FactionHomePageView",
                     [] { PackSend::singleton()->SendFindFaction(RC::eFACTION_FIND_TYPE_SEND::OpenScreen); })},
            {"FactionMemberView",
             {45, 58},
             [this, request] {
                 restoreGuild();
                 request("FactionMemberView", [] { PackSend::singleton()->SendGetFactionMember(false); })();
             }},
            {"FactionSkillListView",
             {58},
             [this, request] {
                 restoreGuild();
                 request("FactionSkillListView", [] { PackSend::singleton()->SendGetFactionSkill(true); })();
             }},
            {"FactionTreeView",
             {45, 58},
             [this, request] {
                 restoreGuild();
                 request("FactionTreeView", [] { PackSend::singleton()->SendGetTreeInfo(); })();
             }},
            {"FactionExploreView",
             {45, 58},
             [this, direct] {
                 restoreGuild();
                 direct("FactionExploreView", OpenFactionExploreView)();
             }},
            {"FactionFightHomePageView",
             {45},
             [this, request] {
                 restoreGuild();
                 request("FactionFightHomePageView", [] { PackSend::singleton()->SendGetFactionFightInfo(); })();
             }},
        };
    }

    // Each refused body leaves one line and changes nothing that is shown; no frame runs in between.
    void refuseMalformed(const std::vector<HandledMessage>& messages, size_t& refused) {
        const std::string before = tree();
        // The lines are counted, not printed: there are some hundred thousand of them.
        if (!std::getenv("MELQUIN_VERBOSE")) engine::setLogThreshold(engine::LogLevel::Error);
        for (const HandledMessage& message : messages) {
            for (const Body& body : Malformed(message)) {
                const testing_support::LogCapture log;
                PacketHandler::singleton()->ParsePacket_CG(body);
                ASSERT_EQ(log.lines.size(), 1u) << message.handler << " refused " << body.size() << " bytes";
                EXPECT_THAT(log.lines[0], testing::HasSubstr("ignored")) << message.handler;
                ++refused;
            }
        }
        if (!std::getenv("MELQUIN_VERBOSE")) engine::setLogThreshold(engine::LogLevel::Warning);
        EXPECT_EQ(tree(), before) << "a refused body changed the screen";
    }

    // Each taken body runs its handler and a frame; what it opened or began is closed after the last one.
    void takeWild(const std::vector<HandledMessage>& messages, size_t& taken) {
        for (const HandledMessage& message : messages) {
            for (const Body& body : Wild(message)) {
                PacketHandler::singleton()->ParsePacket_CG(body);
                step();
                ++taken;
            }
        }
        run(1);
        backToTown();
        // A handler may refuse a body with an error of its own; anything else, such as a missing picture for an id
        // that no table holds, is something wrong on screen.
        for (const std::string& error : takeErrors()) {
            EXPECT_TRUE(std::ranges::any_of(kRefusals, [&](const char* refusal) {
                return error.find(refusal) != error.npos;
            })) << error;
        }
    }

    void backToTown() {
        if (GuiMgr::Find<FightSceneView>()) {
            CloseFightSceneView();
            RevealHomePageView();
        }
        for (int press = 0; press < 8 && !GuiMgr::singleton()->UIOpendListEmpty(); ++press) back();
        std::multiset<std::string> town = m_town;
        std::vector<Ref<GameUILayer>> left;
        for (const Ref<Node>& child : GuiMgr::singleton()->getChildren()) {
            auto* layer = dynamic_cast<GameUILayer*>(child.get());
            if (!layer || layer->IsClosing()) continue;
            if (const auto kept = town.find(layer->GetClsName()); kept != town.end()) {
                town.erase(kept);
            } else {
                left.emplace_back(layer);
            }
        }
        for (const Ref<GameUILayer>& layer : left) {
            layer->setCloseStyle(UIStyle::None);
            layer->CloseWithStyle();
        }
        run(0.5F);
        wait("HomePageView");
    }

    // The screens of the town, as the game shows it after entering.
    void rememberTown() {
        for (const Ref<Node>& child : GuiMgr::singleton()->getChildren()) {
            const auto* layer = dynamic_cast<const GameUILayer*>(child.get());
            if (layer && !layer->IsClosing()) m_town.insert(layer->GetClsName());
        }
    }

private:
    std::multiset<std::string> m_town;
};

TEST_F(Hostile, MalformedRepliesAreRefusedWithALineAndWildOnesHarmNothingWhetherTheirScreensAreOpenOrClosed) {
    role().level = 60;
    role().diamonds = 100000;
    role().silver = 1000000;
    enterWorld();
    run(1);
    rememberTown();
    foundAGuild();

    // Every handled message of the game server, in the town.
    std::set<unsigned> gameCategories;
    for (unsigned category = 6; category <= 58; ++category) gameCategories.insert(category);
    const std::vector<HandledMessage> every = ReadHandled(gameCategories, true);
    ASSERT_GT(every.size(), 250u);
    size_t refused = 0;
    size_t taken = 0;
    refuseMalformed(every, refused);
    if (HasFatalFailure()) return;

    // The features' messages with each of their screens open, then the same while it is closed.
    const std::vector<HandledMessage> features = ReadHandled(kFeatureCategories);
    for (const FeatureScreen& screen : screens()) {
        SCOPED_TRACE(screen.className);
        screen.open();
        if (HasFatalFailure()) return;
        refuseMalformed(features, refused);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(isShowing(screen.className));
        takeWild(ReadHandled(screen.categories), taken);
    }
    takeWild(features, taken);
    EXPECT_GT(refused, 2000u);
    EXPECT_GT(taken, 500u);
    std::printf("%zu bodies refused, %zu wild ones taken\n", refused, taken);
}

// Fields that name what does not exist: the handler leaves that part alone, shows nothing of it, and says so once.
TEST_F(Hostile, FieldsOutOfRangeAreLeftAloneWithALine) {
    role().level = 60;
    enterWorld();
    run(1);
    rememberTown();
    foundAGuild();

    const auto once = [this](const auto& message, const char* what) {
        const std::string before = tree();
        const testing_support::LogCapture log;
        const Body body(BytesOf(message).begin(), BytesOf(message).end());
        PacketHandler::singleton()->ParsePacket_CG(body);
        ASSERT_EQ(log.lines.size(), 1u) << what;
        EXPECT_THAT(log.lines[0], testing::HasSubstr("ignored")) << what;
        EXPECT_EQ(tree(), before) << what;
    };

    ASSERT_TRUE(OpenArenaMirrorView());
    wait("ArenaMirrorView");
    MSG_CG_ARENAMIRROR_GETMIRRORINFO_G2C mirror;
    mirror.roleId = 77;
    mirror.index = 3;
    once(mirror, "a fourth mirror");
    for (size_t index = 0; index < kArenaMirrors; ++index)
        EXPECT_NE(ArenaManager::singleton()->GetMirrorIDByIndex(index), 77u);
    backToTown();

    ASSERT_TRUE(OpenFactionExploreView());
    wait("FactionExploreView");
    for (const uint8_t house : {uint8_t{0}, uint8_t{4}, uint8_t{255}}) {
        MSG_CG_FACTION_EXPLORHOUSEEPRIZEINDEX_G2C prizeIndex;
        prizeIndex.house = house;
        once(prizeIndex, "a prize of no house");
        MSG_CG_FACTION_EXPLOREPRIZE_G2C prize;
        prize.house = house;
        once(prize, "a prize taken in no house");
        MSG_CG_FACTION_EXPLORE_CHANGEFIGHTFLAG_G2C flag;
        flag.house = house;
        once(flag, "a fight in no house");
    }
    backToTown();

    // A skill past the guild's seven, and a star past the tree's three, in the town.
    struct [[gnu::packed]] SkillReply {
        MSG_CW_FACTION_GET_FACTION_SKILLS_W2C head;
        _tagFACTION_SKILL_PART_PACKET skill;
    } skills;
    skills.head.factionLevel = 1;
    skills.head.count = 1;
    skills.skill.index = kFactionSkills;
    skills.skill.baseId = 1000;
    skills.skill.level = 9;
    once(skills, "an eighth skill");
    MSG_CG_FACTION_TREE_CASTING_G2C casting;
    casting.starCount = 1;
    casting.starIndex = 4;
    once(casting, "a fourth star");

    // A contestant's hero that no table holds keeps its place empty: one line for the body.
    ASSERT_TRUE(OpenArenaView());
    wait("ArenaView");
    run(1);
    const ArenaContestant* shown = ArenaManager::singleton()->GetContestantInChallengeList(kArenaOpponents - 1);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->heroIds[0], 0u);
    MSG_CW_ARENA_CHALLENGELIST_W2C list;
    list.result = 1;
    list.opponents[0].id = shown->id;
    list.opponents[0].rank = shown->rank;
    list.opponents[0].level = shown->level;
    list.opponents[0].heroIds.set(0, shown->heroIds[0]);
    list.opponents[0].heroIds.set(1, 0x41414141);
    list.opponents[0].heroLevels.set(1, 40);
    const testing_support::LogCapture log;
    const Body body(BytesOf(list).begin(), BytesOf(list).end());
    PacketHandler::singleton()->ParsePacket_CG(body);
    EXPECT_EQ(log.lines.size(), 1u);
    const ArenaContestant* taken = ArenaManager::singleton()->GetContestantInChallengeList(kArenaOpponents - 1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->heroIds[0], shown->heroIds[0]);
    EXPECT_EQ(taken->heroIds[1], 0u);
    EXPECT_EQ(taken->heroLevels[1], 0u);
    run(1);
    backToTown();
}

}  // namespace
