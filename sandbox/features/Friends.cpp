// Friends between roles: requests by name, answers, removals and one stamina gift a friend a day. The world's own roles
// take requests, ask players now and then, and give their friends stamina.

#include "sandbox/features/Friends.h"
#include "Model/Protocol/RoleReplies.h"
#include "sandbox/World.h"

namespace sandbox {

// The marks come from the viewer's state and the rest from the other role, so the order of
// arguments matters. Change the viewer's sets first and build the record afterwards, or the client
// is sent old marks.
_tagCLIENT_FRIENDID_INFO_PACKET friendRecord(Role& viewer, const Role& other) {
    Friendships& own = viewer.state<Friendships>();
    return {.roleId = other.id,
            .name = other.name,
            .level = other.level,
            .headCode = other.head,
            .staminaSent = own.giftsSent.contains(other.id) ? kGiftStamina : 0,
            .staminaWaiting = own.giftsWaiting.contains(other.id) ? kGiftStamina : 0,
            .friendlyArmyTimes = static_cast<uint8_t>(own.armyServed.contains(other.id) ? 1 : 0)};
}

namespace {

// How often the world's roles act towards players, in seconds of the world's clock.
constexpr int64_t kPopulationPeriod = 1800;

// A level without a row gives a limit of 0, which makes listFull true even for an empty list.
uint32_t friendLimit(const Role& role) {
    const auto* row = role.tables().player().FindData(role.level);
    return row ? row->friendLimit : 0;
}

bool listFull(Role& role) {
    return role.state<Friendships>().friends.size() >= friendLimit(role);
}

// 14/22: whether requests wait, and whether a gift may be taken today.
MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_G2C waitingNotice(Role& role) {
    const Friendships& own = role.state<Friendships>();
    const bool mayTake = role.value(eDAILYSTATE_TYPE::StaminaGiftsTaken) < DailyGiftTakeLimit(role.vipLevel());
    return {.requestsWaiting = static_cast<uint8_t>(own.askers.empty() ? 0 : 1),
            .giftWaiting = static_cast<uint8_t>(mayTake && !own.giftsWaiting.empty() ? 1 : 0)};
}

// The head code travels in two 16-bit halves: 0x00012345 goes out as high 1 and low 0x2345.
MSG_CG_SOCIAL_RESPONDADD_G2C friendsNow(const Role& other) {
    return {.result = FriendAnswerResult::Friends,
            .roleId = other.id,
            .name = other.name,
            .level = other.level,
            .headLow = static_cast<uint16_t>(other.head & 0xFFFF),
            .headHigh = static_cast<uint16_t>(other.head >> 16)};
}

OfferedPlayer offer(const Role* other) {
    if (!other) return {};
    return {.name = other->name, .found = 1, .headCode = other->head, .level = other->level};
}

void listFriends(Role& role, const EnteringWorld&) {
    std::vector<_tagCLIENT_FRIENDID_INFO_PACKET> records;
    for (const uint32_t friendId : role.state<Friendships>().friends) {
        // A friend whose role is not found is left out of the list but stays in the set.
        if (const Role* other = role.world.findRole(friendId)) records.push_back(friendRecord(role, *other));
    }
    role.sendList(MSG_CG_CHARINFO_FRIENDIDLIST_G2C_CMD(), records);
}

void tellWaiting(Role& role, const MSG_CG_SOCIAL_FRIENDADDREQUESTIONLISTSIZE_C2G&) {
    role.send(waitingNotice(role));
}

// `asker` asks `asked`, whom it has found by name.
FriendRequestResult ask(Role& asker, Role* asked) {
    // Asking oneself is answered like an unknown name.
    if (!asked || asked == &asker) return FriendRequestResult::NoSuchRole;
    if (areFriends(asker, asked->id)) return FriendRequestResult::AlreadyFriends;
    // The insertion is also the test for a repeat: a second request while the first waits changes
    // nothing and sends the asked role no new notice.
    if (!asked->state<Friendships>().askers.insert(asker.id).second) return FriendRequestResult::Pending;
    const MSG_CG_SOCIAL_REQUESTADD_G2C told{.result = FriendRequestResult::Sent,
                                            .requesterId = asker.id,
                                            .targetId = asked->id,
                                            .requesterName = asker.name};
    asked->deliver(told);
    // Built after the insertion, so that the notice already counts this request.
    asked->deliver(waitingNotice(*asked));
    return FriendRequestResult::Sent;
}

void requestFriend(Role& role, const MSG_CG_SOCIAL_REQUESTADD_C2G& request) {
    Role* asked = role.world.findRoleByName(request.name.str());
    const FriendRequestResult result = ask(role, asked);
    role.send(MSG_CG_SOCIAL_REQUESTADD_G2C{
        .result = result, .requesterId = role.id, .targetId = asked ? asked->id : 0, .requesterName = role.name});
}

// Friendship is held in both roles' sets, and both must change together. Callers check the limits
// first, as nothing is checked here.
void befriend(Role& one, Role& other) {
    one.state<Friendships>().friends.insert(other.id);
    other.state<Friendships>().friends.insert(one.id);
    one.emit(Done{Deed::FriendAdded});
    other.emit(Done{Deed::FriendAdded});
}

// `answering` answers the request of `askerId`; the answer goes to `answering` and, on agreement, to the asker.
FriendAnswerResult answer(Role& answering, uint32_t askerId, bool agree) {
    Friendships& own = answering.state<Friendships>();
    Role* asker = answering.world.findRole(askerId);
    if (!own.askers.contains(askerId) || !asker) return FriendAnswerResult::NoSuchRequest;
    // The request is used up before the remaining checks, so even an answer refused for a full
    // list removes it, and the asker has to ask again.
    own.askers.erase(askerId);
    if (!agree) return FriendAnswerResult::Declined;
    // This happens when two roles have asked each other: the first agreement makes them friends,
    // and the second request is still waiting.
    if (areFriends(answering, askerId)) return FriendAnswerResult::AlreadyFriends;
    // A friendship takes a place in both lists, so both need room before either is changed.
    if (listFull(answering)) return FriendAnswerResult::OwnListFull;
    if (listFull(*asker)) return FriendAnswerResult::AskersListFull;
    befriend(answering, *asker);
    asker->deliver(friendsNow(answering));
    return FriendAnswerResult::Friends;
}

void answerRequest(Role& role, const MSG_CG_SOCIAL_RESPONDADD_C2G& request) {
    // Only 1 agrees; 0 refuses, and so does any other byte.
    const FriendAnswerResult result = answer(role, request.requesterId, request.agree == kFriendAnswerAgree);
    MSG_CG_SOCIAL_RESPONDADD_G2C reply{.result = result, .roleId = request.requesterId};
    if (const Role* asker = role.world.findRole(request.requesterId)) {
        // On agreement the whole reply is replaced by the new friend's record; any other result
        // carries only the id and, if the role is found, its name.
        if (result == FriendAnswerResult::Friends) {
            reply = friendsNow(*asker);
        } else {
            reply.name = asker->name;
        }
    }
    role.send(reply);
}

// Clears one side only, so removeFriend calls it for each role. A gift still waiting from the
// other is lost with the friendship.
void forget(Role& role, uint32_t otherId) {
    Friendships& own = role.state<Friendships>();
    own.friends.erase(otherId);
    own.giftsSent.erase(otherId);
    own.giftsWaiting.erase(otherId);
}

void removeFriend(Role& role, const MSG_CG_SOCIAL_DEL_C2G& request) {
    if (!areFriends(role, request.friendId)) {
        role.send(MSG_CG_SOCIAL_DEL_G2C{.friendId = request.friendId, .result = FriendDelResult::Refused});
        return;
    }
    forget(role, request.friendId);
    // The removal stands on this role's side even if the other is not found.
    if (Role* other = role.world.findRole(request.friendId)) {
        forget(*other, role.id);
        other->deliver(MSG_CG_SOCIAL_DEL_G2C{.friendId = role.id, .result = FriendDelResult::RemovedByOther});
    }
    role.send(MSG_CG_SOCIAL_DEL_G2C{.friendId = request.friendId, .result = FriendDelResult::Removed});
}

void listRequests(Role& role, const MSG_CG_SOCIAL_ADDLIST_C2G&) {
    std::vector<tagFRIENDADDREQUESTION> records;
    for (const uint32_t askerId : role.state<Friendships>().askers) {
        if (const Role* asker = role.world.findRole(askerId))
            records.push_back(
                {.roleId = asker->id, .name = asker->name, .level = asker->level, .headCode = asker->head});
    }
    // The total is a single byte, so the list is cut to match it: of 300 requests 255 are sent,
    // and the rest stay in the set.
    records.resize(std::min<size_t>(records.size(), UINT8_MAX));
    const auto total = static_cast<uint8_t>(records.size());
    role.sendList(MSG_CG_SOCIAL_ADDLIST_G2C{.total = total}, records);
}

void lookUp(Role& role, const MSG_CG_SOCIAL_CHECKFRIEND_C2G& request) {
    const Role* found = role.world.findRoleByName(request.name.str());
    // A role that looks up its own name gets the same answer as for an unknown one.
    role.send(MSG_CG_SOCIAL_CHECKFRIEND_G2C{.player = offer(found == &role ? nullptr : found)});
}

void offerRandom(Role& role, const MSG_CG_SOCIAL_RANDFRIEND_C2G&) {
    std::vector<const Role*> strangers;
    for (const Role* other : role.world.roles()) {
        if (other != &role && !areFriends(role, other->id)) strangers.push_back(other);
    }
    // The empty case is settled first, so the random draw always has at least one stranger to
    // choose from.
    const Role* chosen =
        strangers.empty() ? nullptr : strangers[role.world.random.below(static_cast<uint32_t>(strangers.size()))];
    role.send(MSG_CG_SOCIAL_RANDFRIEND_G2C{.player = offer(chosen)});
}

// `giver` gives today's stamina to its friend; false when it has already.
bool give(Role& giver, Role& taker) {
    // The insertion enforces one gift a day, as startDay empties this set.
    if (!giver.state<Friendships>().giftsSent.insert(taker.id).second) return false;
    // Waiting gifts are not cleared with the day, and the set holds a giver once: a gift left from
    // yesterday and today's from the same friend count as one.
    taker.state<Friendships>().giftsWaiting.insert(giver.id);
    // Here the taker is the viewer, and the gift must already be in its set for the record to show
    // it.
    taker.deliver(MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C{.info = friendRecord(taker, giver)});
    taker.deliver(waitingNotice(taker));
    giver.emit(Done{Deed::GaveStamina});
    return true;
}

void giveStamina(Role& role, const MSG_CG_SOCIAL_SENDEXE_C2G& request) {
    MSG_CG_SOCIAL_SENDEXE_G2C reply{.friendId = request.friendId};
    Role* other = areFriends(role, request.friendId) ? role.world.findRole(request.friendId) : nullptr;
    if (!other) {
        reply.result = GiftResult::NoSuchFriend;
    } else if (!give(role, *other)) {
        reply.result = GiftResult::AlreadyDone;
    } else {
        reply.amount = static_cast<float>(kGiftStamina);
    }
    role.send(reply);
}

void giveAll(Role& role, const MSG_CG_SOCIAL_SENDALLEXE_C2G&) {
    bool gave = false;
    // Walks a copy of the friends, so the loop does not depend on the set staying unchanged while
    // gifts are delivered and deeds emitted.
    for (const uint32_t friendId :
         std::vector(role.state<Friendships>().friends.begin(), role.state<Friendships>().friends.end())) {
        Role* other = role.world.findRole(friendId);
        if (!other || !give(role, *other)) continue;
        gave = true;
        role.send(MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C{.info = friendRecord(role, *other)});
    }
    // The flag is 1 when this request gave nothing, whether all had their gift already or there
    // are no friends, and 0 if even one gift went out.
    role.send(MSG_CG_SOCIAL_SENDALLEXE_G2C{.allSent = static_cast<uint8_t>(gave ? 0 : 1)});
}

bool mayTakeGift(Role& role) {
    return role.value(eDAILYSTATE_TYPE::StaminaGiftsTaken) < DailyGiftTakeLimit(role.vipLevel());
}

// Checks nothing itself: callers make sure that the gift is waiting and that the day's limit
// leaves room.
void take(Role& role, uint32_t friendId) {
    role.state<Friendships>().giftsWaiting.erase(friendId);
    role.grant(ItemId::kStamina, kGiftStamina);
    ++role.value(eDAILYSTATE_TYPE::StaminaGiftsTaken);
}

void takeStamina(Role& role, const MSG_CG_SOCIAL_GETEXE_C2G& request) {
    const uint32_t friendId = request.friendId;
    MSG_CG_SOCIAL_GETEXE_G2C reply{.friendId = friendId};
    if (!areFriends(role, friendId)) {
        reply.result = GiftResult::NoSuchFriend;
    } else if (!role.state<Friendships>().giftsWaiting.contains(friendId)) {
        reply.result = GiftResult::AlreadyDone;
    } else if (!mayTakeGift(role)) {
        reply.result = GiftResult::DailyLimit;
    } else {
        take(role, friendId);
        reply.amount = kGiftStamina;
    }
    role.send(reply);
}

void takeAll(Role& role, const MSG_CG_SOCIAL_GETALLEXE_C2G&) {
    Friendships& own = role.state<Friendships>();
    MSG_CG_SOCIAL_GETALLEXE_G2C reply;
    if (own.giftsWaiting.empty()) reply.refusal = GiftAllRefusal::NothingWaiting;
    size_t listed = 0;
    // A copy is needed here, because take erases from the set and would invalidate the iterator of
    // a loop over it.
    for (const uint32_t friendId : std::vector(own.giftsWaiting.begin(), own.giftsWaiting.end())) {
        // The reply has room for a fixed number of ids; gifts beyond that stay waiting for another
        // request.
        if (listed == kFriendsInGiftReply) break;
        // Tested again for each gift, since take raises the day's count. With a limit of 20, 18
        // taken and 5 waiting, two are taken and the third stops the loop; no refusal is set, as
        // something was taken.
        if (!mayTakeGift(role)) {
            if (listed == 0) reply.refusal = GiftAllRefusal::DailyLimit;
            break;
        }
        take(role, friendId);
        reply.friendIds.set(listed++, friendId);
        reply.count += kGiftStamina;
    }
    role.send(reply);
}

// The records that the client holds carry yesterday's marks, so each friend that loses one is sent again.
void startDay(Role& role, const NewDay&) {
    Friendships& own = role.state<Friendships>();
    // Both sets are emptied before any record is built, so the records go out with the marks gone.
    // Merging them sends a friend with both marks only once.
    std::set<uint32_t> marked = std::exchange(own.giftsSent, {});
    marked.merge(std::exchange(own.armyServed, {}));
    for (const uint32_t friendId : marked) {
        // Someone removed as a friend since can still be in armyServed, and gets no record.
        const Role* other = own.friends.contains(friendId) ? role.world.findRole(friendId) : nullptr;
        if (other) role.send(MSG_CG_SOCIAL_UPDATE_FRIENDINFO_G2C{.info = friendRecord(role, *other)});
    }
}

// The world's roles agree to every request at their next tick, and every half hour one of them asks a player to be
// friends, while each gives its player friends their stamina.
void actForPopulation(Role& role, const Tick& tick) {
    if (!role.isPopulation()) return;
    Friendships& own = role.state<Friendships>();
    for (const uint32_t askerId : std::vector(own.askers.begin(), own.askers.end())) {
        const FriendAnswerResult result = answer(role, askerId, true);
        // On success answer has already told the asker, so only the other results are delivered
        // here.
        if (result != FriendAnswerResult::Friends) {
            if (Role* asker = role.world.findRole(askerId))
                asker->deliver(MSG_CG_SOCIAL_RESPONDADD_G2C{.result = result, .roleId = role.id, .name = role.name});
        }
    }
    // Lets through only the tick that crosses a half hour. With ticks of 10 seconds, 3605 leaves 5
    // and goes on, while 3615 leaves 15 and stops.
    if (role.world.now() % kPopulationPeriod >= tick.seconds) return;
    for (const uint32_t friendId : std::vector(own.friends.begin(), own.friends.end())) {
        Role* other = role.world.findRole(friendId);
        // Runs every half hour, but give refuses a second gift on the same day.
        if (other && !other->isPopulation()) give(role, *other);
    }
    const std::vector<Role*> population = role.world.population();
    // The half hours take the roles in turn: with three of them, time 9000 is period 5, and 5 % 3
    // picks index 2. The empty test also keeps the remainder from dividing by 0.
    if (population.empty() || population[role.world.now() / kPopulationPeriod % population.size()] != &role) return;
    for (Role* player : role.world.roles()) {
        if (player->isPopulation() || !player->isOnline() || listFull(*player)) continue;
        // A player with any request still waiting is passed over, so these requests do not pile up
        // on one who never answers.
        if (areFriends(role, player->id) || !player->state<Friendships>().askers.empty()) continue;
        ask(role, player);
        // One request a turn: the first player who fits is asked and the search ends.
        break;
    }
}

const Feature feature([](Registry& on) {
    on.event(listFriends);
    on.request(tellWaiting);
    on.request(requestFriend);
    on.request(answerRequest);
    on.request(removeFriend);
    on.request(listRequests);
    on.request(lookUp);
    on.request(offerRandom);
    on.request(giveStamina);
    on.request(giveAll);
    on.request(takeStamina);
    on.request(takeAll);
    on.event(startDay);
    on.event(actForPopulation);
});

}  // namespace
}  // namespace sandbox
