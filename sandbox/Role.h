#pragma once

#include <typeindex>

#include "Data/Tables/TableSet.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/RoleRecords.h"
#include "Model/Protocol/SyncReplies.h"
#include "sandbox/Connection.h"
#include "sandbox/Events.h"
#include "sandbox/Persist.h"
#include "sandbox/RoleState.h"

namespace sandbox {

class World;

// What a grant came to: soul stones, when it was for a hero that the role already had.
struct Granted {
    uint32_t itemId = 0;
    uint32_t count = 0;
    uint32_t convertedHeroId = 0;
};

// A role, online or not. Change its state directly or through the operations here: before anything is sent to it, and
// after every request, its client gets the pushes for whatever differs from what it was last told. Only the head,
// line-ups, stages and contribution have no push.
class Role : public RoleState {
public:
    explicit Role(World& home) : world(home) {}
    Role(const Role&) = delete;

    const TableSet& tables() const;

    // A feature's own state for this role. See Persist.h.
    template <class T>
    T& state() {
        return m_states.get<T>();
    }

    template <class Event>
    void emit(const Event& event) {
        notify(typeid(Event), &event);
    }

    // Sending does nothing while the role is offline.

    bool isOnline() const { return m_line != nullptr; }
    // One of the population, which the world makes and no account owns: it never logs in, but acts on Tick.
    bool isPopulation() const { return accountId == 0; }
    // As other players see it.
    bool seemsOnline() const { return isOnline() || shownOnline; }
    int64_t lastSeen() const;
    void send(ByteView body);
    template <WireMessage T>
    void send(const T& message) {
        send(BytesOf(message));
    }
    // A message and the records that follow it; fills in the message's `count`.
    template <WireMessage T, class Records>
    void sendList(const T& message, const Records& records) {
        sync();
        if (m_line) m_line->sendList(message, records);
    }
    // What reaches the role from others: sent now, or kept for its next entry while it is offline. A role of the
    // population reads nothing, so it gets nothing.
    void deliver(ByteView body);
    template <WireMessage T>
    void deliver(const T& message) {
        deliver(BytesOf(message));
    }
    // Sends the pushes that are due.
    void sync();
    // The heartbeat now, ahead of a reply that the client times by the server's clock.
    void sendClock();
    // For a change that the client makes to its copy by itself, and so must not be pushed.
    void quietly(const std::function<void()>& change);

    // An `itemId` below is any reward id: a currency, stamina, experience, a bag item or a hero.

    // A bag item stacks up to this many.
    static constexpr uint32_t kFullStack = UINT16_MAX;

    uint32_t owned(uint32_t itemId) const;
    bool has(uint32_t itemId, uint32_t count) const { return owned(itemId) >= count; }
    // Whether `count` more of a bag item fit its stack; anything that the bag does not hold yet fits.
    bool hasRoomFor(uint32_t itemId, uint32_t count) const {
        return !bag.contains(itemId) || owned(itemId) + count <= kFullStack;
    }
    // What exceeds a cap is lost. Id 0, the tables' empty slot, grants nothing.
    Granted grant(uint32_t itemId, uint32_t count = 1);
    void grant(std::span<const TableReward> rewards);
    // All or nothing. Heroes and experience cannot be spent.
    [[nodiscard]] bool spend(uint32_t itemId, uint32_t count);
    [[nodiscard]] bool spend(std::span<const TableReward> prices);

    // Each new level brings its stamina gift.
    void addExp(uint32_t amount);
    // Levels the hero up to heroLevelLimit(), where its bar can fill but no more.
    void addHeroExp(uint32_t heroId, uint32_t amount);
    HeroState* findHero(uint32_t heroId);
    // The soul stones that summon a hero at its first star level.
    uint32_t soulsToSummon(uint32_t heroId) const;

    // Stamina comes back by itself up to the maximum; gifts and purchases take it up to the ceiling.
    uint32_t maxStamina() const;
    uint32_t staminaCeiling() const;
    uint32_t heroLevelLimit() const;
    uint32_t vipLevel() const;
    // All zero when the table lacks the level.
    const _tagRES_VIP_LEVEL_POWER& vipPowers() const;
    // Counts as much recharging as that level needs.
    void raiseVipTo(uint32_t vip);

    // The number of finished steps of a guide type; kGuideFinished is beyond any guide's last step.
    static constexpr uint8_t kGuideFinished = 255;
    uint8_t guideProgress(uint8_t guideType) const;
    void setGuideProgress(uint8_t guideType, uint8_t steps);
    void finishGuide();

    StageRecordPacket stageRecord(uint32_t stageId) const;
    // The fight power of the line-up's heroes, as the client works it out.
    uint32_t lineUpPower(TEAM_TYPE type) const;

    // Lets the time pass that is due. Features call it before they rely on the timers of a role that is offline.
    void catchUp();
    // Sends the whole state and lets the client into the world.
    void enter(Connection& line);
    // Carries on with a client that still has its copy.
    void attach(Connection& line);
    // What `deliver` kept while the role was offline; entering sends it after the entry reply.
    void sendKept();
    void detach();
    // Tells the client that the role is in use elsewhere, and hangs up.
    void kickOut();

    // Members that the document lacks stay as they are.
    void load(const Value& document);
    Value save() const;

    World& world;

private:
    // Where a currency or stamina is counted; null for anything else.
    uint32_t* counter(uint32_t itemId);
    void notify(std::type_index type, const void* event);
    // The heartbeat: the client's clock, which it shows and dates the day by, follows the server's.
    void tellTime(Connection& line);

    FeatureStates m_states;
    Connection* m_line = nullptr;
    RoleState m_told;  // what the client believes
    std::optional<MSG_CG_CHARINFO_UPGRADE_G2C> m_untoldLevelUp;
    int64_t m_timeToldAt = 0;  // when the client last heard the server's clock
};

}  // namespace sandbox
