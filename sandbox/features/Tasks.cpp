// Tasks: the main chain, one task at a time, and the daily tasks, which come back each day. Deeds move them on; a
// finished one pays its rewards when it is handed in.

#include "Model/Protocol/Mission.h"
#include "Model/Protocol/MissionKinds.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/Tips.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

using namespace mission;

// Stage ids from here on count as elite: 19999 is an ordinary stage, 20000 an elite one.
constexpr uint32_t kFirstEliteStage = 20000;
constexpr const char* kNotFinished = "That task is not finished yet.";

// The defaults describe a task just taken, and give() relies on that when it resets one.
struct TaskState {
    uint8_t status = static_cast<uint8_t>(eMISSION_STATUS_TYPE::Taken);
    uint16_t progress = 0;
    void fields(auto& field) {
        field("status", status);
        field("progress", progress);
    }
};

struct Tasks {
    static constexpr const char* kName = "tasks";
    // Kept apart from the map, because a role that holds no tasks may have handed them in and must
    // not start the chain again.
    bool given = false;
    std::map<uint16_t, TaskState> held;
    void fields(auto& field) {
        field("given", given);
        field("held", held);
    }
};

bool isDaily(const _tagRES_MISSION& row) {
    return row.classify == static_cast<uint32_t>(eMISSION_CLASSIFY_TYPE::Daily);
}

eMISSION_STATUS_TYPE statusOf(const TaskState& task) {
    return eMISSION_STATUS_TYPE{task.status};
}

_tagCLIENT_MISSION_INFO_PACKET packet(uint16_t id, const TaskState& task) {
    return {.id = id, .status = statusOf(task), .progress = task.progress};
}

// How much a deed moves a task of that row on.
uint32_t countFor(const _tagRES_MISSION& row, uint16_t id, const Done& done) {
    // Counts the deed as often as it was done, or not at all when it is another deed.
    const auto is = [&](Deed deed) { return done.deed == deed ? done.count : 0; };
    // Chosen by id ahead of the switch, so this task moves on with a sign-in whatever kind its row
    // names.
    if (id == kDailyLogin) return is(Deed::SignedIn);
    switch (row.targetKind) {
    case kClearStage:
    // Here the row's target names the stage, so it is compared with the deed's subject. Repeated
    // wins in one deed still count as one.
    case kClearEliteStage: return done.deed == Deed::StageWon && done.subject == row.target ? 1 : 0;
    case kLevelHeroes: return is(Deed::HeroLevelled);
    // Any ordinary stage will do, so only the range of the subject matters, and the count is
    // passed on in full.
    case kWinStages: return done.subject < kFirstEliteStage ? is(Deed::StageWon) : 0;
    case kWinEliteStages: return done.subject >= kFirstEliteStage ? is(Deed::StageWon) : 0;
    case kFightArena: return is(Deed::ArenaFought);
    case kFete: return is(Deed::Feted);
    case kFetchCoins: return is(Deed::FetchedCoins);
    case kPray: return is(Deed::Drew);
    case kZorevEvadid: return is(Deed::ZorevEvadidWon);
    case kPeach: return is(Deed::PeachWon);
    case kTower: return is(Deed::TowerWon);
    case kRecharge:
    case kVip: return is(Deed::Recharged);
    case kBuyStamina: return is(Deed::BoughtStamina);
    case kEscort:
    case kEscortAgain: return is(Deed::Escorted);
    case kFaction: return is(Deed::FactionDonated);
    case kGiveStamina: return is(Deed::GaveStamina);
    case kFriendCopy: return is(Deed::FriendCopyWon);
    default: return 0;
    }
}

bool isStageTask(const _tagRES_MISSION& row) {
    return IsStageKind(row.targetKind);
}

// A stage task's target is the stage; it is done once that is won.
uint32_t targetOf(const _tagRES_MISSION& row) {
    // For a stage task the row's number is an id and not an amount: a target of stage 20001 still
    // needs a progress of 1. A row with a target of 0 also needs 1.
    return isStageTask(row) || row.target == 0 ? 1 : row.target;
}

// Moves a task on and tells the client. Finished and handed-in tasks stay as they are.
void advance(Role& role, uint16_t id, TaskState& task, const _tagRES_MISSION& row, uint32_t amount) {
    // Leaving on an amount of 0 keeps deeds that do not concern the task from sending updates.
    if (amount == 0 || statusOf(task) != eMISSION_STATUS_TYPE::Taken) return;
    const uint32_t target = targetOf(row);
    // Held to the target before narrowing, so 8 of 10 moved on by 5 becomes 10 and not 13.
    task.progress = static_cast<uint16_t>(std::min<uint32_t>(task.progress + amount, target));
    role.send(MSG_CG_MISSION_UPDATE_TARGET_G2C{.missionId = id, .progress = task.progress});
    if (task.progress < target) return;
    task.status = static_cast<uint8_t>(eMISSION_STATUS_TYPE::Done);
    role.send(MSG_CG_MISSION_STATUS_G2C_CMD{.missionId = id, .status = task.status});
}

// A stage that was won before its task came.
void countPast(Role& role, uint16_t id, TaskState& task, const _tagRES_MISSION& row) {
    // One step is enough, since a stage task's target is 1, so the task is finished as soon as it
    // is given.
    if (isStageTask(row) && role.stages.contains(row.target)) advance(role, id, task, row, 1);
}

// Gives the task, pushing it when `push`.
void give(Role& role, const _tagRES_MISSION& row, bool push) {
    // Creates the entry or takes the one already held; the reset below clears its status and
    // progress either way.
    TaskState& task = role.state<Tasks>().held[row.id];
    task = {};
    // Sent ahead of countPast(), whose progress and status messages refer to a task the client
    // must already have.
    if (push) role.send(MSG_CG_MISSION_ADD_G2C{.mission = packet(row.id, task)});
    countPast(role, row.id, task, row);
}

// The main task that follows, in id order.
const _tagRES_MISSION* nextMainTask(const Role& role, uint16_t after) {
    for (const _tagRES_MISSION& row : role.tables().mission()) {
        // The first higher id wins, so this depends on the table being walked in ascending order.
        // Passing 0 finds the start of the chain, and null means that it has ended.
        if (row.id > after && row.classify == static_cast<uint32_t>(eMISSION_CLASSIFY_TYPE::Main)) return &row;
    }
    return nullptr;
}

void giveDailyTasks(Role& role, bool push) {
    for (const _tagRES_MISSION& row : role.tables().mission()) {
        if (!isDaily(row)) continue;
        // Only a change of day, which is when `push` is set, reopens these tasks instead of giving
        // them anew.
        if (push && role.state<Tasks>().held.contains(row.id) && StaysWhenHandedIn(row.id)) {
            TaskState& task = role.state<Tasks>().held[row.id];
            // One still under way, or finished but not handed in, is left alone, so its progress
            // and its reward outlast the day.
            if (statusOf(task) != eMISSION_STATUS_TYPE::HandedIn) continue;
            task.status = static_cast<uint8_t>(eMISSION_STATUS_TYPE::Taken);
            role.send(MSG_CG_MISSION_ADD_G2C{.mission = packet(row.id, task)});
            continue;
        }
        // Every other daily task starts over, whatever its status: unfinished progress and a
        // reward not yet collected go with the old day.
        give(role, row, push);
    }
}

void listTasks(Role& role, const EnteringWorld&) {
    Tasks& tasks = role.state<Tasks>();
    if (!tasks.given) {
        tasks.given = true;
        // Nothing is pushed for the first tasks, as the list sent below already contains them.
        if (const _tagRES_MISSION* first = nextMainTask(role, 0)) give(role, *first, false);
        giveDailyTasks(role, false);
    }
    std::vector<_tagCLIENT_MISSION_INFO_PACKET> packets;
    packets.reserve(tasks.held.size());
    for (const auto& [id, task] : tasks.held) packets.push_back(packet(id, task));
    role.sendList(MSG_CG_CHARINFO_MISSION_G2C_CMD(), packets);
}

void count(Role& role, const Done& done) {
    // advance() changes a task in place and neither adds nor removes entries, which keeps this
    // walk over the map valid. A held task whose row is no longer in the table is passed over but
    // kept.
    for (auto& [id, task] : role.state<Tasks>().held) {
        if (const _tagRES_MISSION* row = role.tables().mission().FindData(id))
            advance(role, id, task, *row, countFor(*row, id, done));
    }
}

void startDay(Role& role, const NewDay&) {
    // A role that has not been given its tasks yet gets the daily ones from listTasks() instead.
    if (role.state<Tasks>().given) giveDailyTasks(role, true);
}

void handIn(Role& role, const MSG_CG_MISSION_COMMIT_C2G& request) {
    Tasks& tasks = role.state<Tasks>();
    const uint16_t id = request.missionId;
    const auto held = tasks.held.find(id);
    const _tagRES_MISSION* row = role.tables().mission().FindData(id);
    // Covers a task that is not held, has no row, is still under way or was already handed in, so
    // no reward is paid twice.
    if (held == tasks.held.end() || !row || statusOf(held->second) != eMISSION_STATUS_TYPE::Done) {
        const std::string_view text(kNotFinished);
        // The extra byte is the literal's terminating zero, which goes out with the text.
        return role.send(MessageBuilder(MSG_CG_TIPSMSG_G2C())
                             .AppendBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size() + 1})
                             .Bytes());
    }
    role.grant(row->rewards);
    MSG_CG_MISSION_COMMIT_G2C reply{.missionId = id};
    reply.reportKind = isDaily(*row) ? MissionReportKind::Daily : MissionReportKind::Other;
    if (StaysWhenHandedIn(id)) {
        // The entry remains, and its status blocks a second hand-in until giveDailyTasks() reopens
        // it.
        held->second.status = static_cast<uint8_t>(eMISSION_STATUS_TYPE::HandedIn);
    } else {
        // Ends the life of `held`, which must not be used below; `row` belongs to the table and
        // stays good.
        tasks.held.erase(held);
        reply.result = MissionCommitResult::Removed;
    }
    // Goes out before the next task is given, so the client settles the old one first.
    role.send(reply);
    // Daily tasks have no successor; the day's change brings them back.
    if (isDaily(*row)) return;
    if (const _tagRES_MISSION* next = nextMainTask(role, id)) give(role, *next, true);
}

const Feature feature([](Registry& on) {
    on.request(handIn);
    on.event(listTasks);
    on.event(count);
    on.event(startDay);
});

}  // namespace
}  // namespace sandbox
