// The factions: finding, founding and joining one, its members and offices, notice, badge, news and donations.
// Factions live in the world's state, the contribution on the role. Roles of the population lead some of them, accept
// applications after a minute and apply to the players' factions now and then.

#include "sandbox/features/Faction.h"

#include <algorithm>
#include <ctime>

#include "Model/Protocol/Faction.h"
#include "Model/Protocol/FactionReplies.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Protocol/ServerConstants.h"
#include "sandbox/World.h"

namespace sandbox {

using Post = FACTION_MEMBER_POWER_LEVEL;

namespace {

// These numbers go out in the replies' result field, so they must not be renumbered. Some serve
// more than one refusal: kUnaffordable also answers an unknown badge or a skill index that doesn't
// match its base id, and kGone covers both a lost applicant and a missing member.
enum Result : uint32_t {
    kSuccess = 0,
    kUnaffordable = 1,
    kSilverShort = 3,
    kNameTaken = 5,
    kNoOffice = 7,
    kAlreadyMember = 8,
    kBadName = 18,
    kNoAssistantPost = 9,
    kGone = 10,
    kFull = 12,
    kApplied = 16,
    kNoDonationLeft = 17,
    kNotInAFaction = 19,
    kSkillAtTop = 24,
    kMeritShort = 25,
    kNotLearned = 34,
    kLevelTooLow = 29,
    kNoneFound = 30,
};

// What a find asks for.
enum Purpose : uint32_t { kOpenScreen = 1, kChat = 2, kLogin = 3 };

// The lowest role level for listing, searching, founding and applying. Seeding and the
// population's own applications use the same bound.
constexpr uint8_t kFactionLevel = 17;
// Caps the opening list after sorting, so the factions cut off are the last in order. Search has
// its own cap and stops at the first matches in map order instead.
constexpr size_t kListed = 17;
constexpr size_t kSearchFound = 92;
// Counts bytes, not characters: twelve two-byte characters already fill it.
constexpr size_t kMaxNameBytes = 24;
constexpr uint32_t kFirstBadge = 101000;
constexpr int64_t kAcceptAfterSeconds = 60;
constexpr int64_t kApplyEverySeconds = 300;
constexpr size_t kDonationsPerDay = 6;
// Stands in for an empty notice, both at founding and when an officer clears the text, so the
// stored notice is not an empty string.
const char* const kNoNotice = " ";

// A message and the one record that follows it.
template <WireMessage T, class Record>
std::vector<uint8_t> withRecord(const T& message, const Record& record) {
    // The record's bytes follow the message's directly, with no length or separator between them.
    // The message is turned into bytes here, so callers must set the fields that announce the
    // record, such as present or count, before calling.
    std::vector<uint8_t> body;
    const auto head = BytesOf(message);
    const auto tail = BytesOf(record);
    body.insert(body.end(), head.begin(), head.end());
    body.insert(body.end(), tail.begin(), tail.end());
    return body;
}

// The limit sits in the first spare column of the level's row. A level without a row gives 0,
// which callers comparing with >= treat as full. factionPart reads the same column for the client,
// so the two must stay in step.
uint32_t memberLimit(const Role& role, uint32_t level) {
    const auto* row = role.tables().faction_base().FindData(level);
    return row ? row->spare[0] : 0;
}

// Takes the second spare column, also shown to the client by factionPart. Without a row the limit
// is 0 and no member can be hired.
uint32_t assistantLimit(const Role& role, uint32_t level) {
    const auto* row = role.tables().faction_base().FindData(level);
    return row ? row->spare[1] : 0;
}

_tagCLIENT_FACTION_MEMBER_PART_PACKET memberPart(World& world, const FactionState& faction,
                                                 const FactionMemberState& member) {
    _tagCLIENT_FACTION_MEMBER_PART_PACKET part;
    part.factionId = faction.id;
    part.roleId = member.roleId;
    part.post = member.post;
    part.totalContribution = member.totalContribution;
    // Contribution total and post come from the faction's own record, the rest from the role. If
    // the role can't be found, the member is still listed, with those fields left at the packet's
    // defaults.
    if (Role* role = world.findRole(member.roleId)) {
        part.contribution = role->contribution;
        part.name = role->name;
        part.level = role->level;
        part.fightPower = role->lineUpPower(TEAM_TYPE::Attack);
        part.headCode = role->head;
        part.online = role->seemsOnline() ? 1 : 0;
        // Time offline is filled in only for roles that seem offline, and is held at 0 or above,
        // because a negative difference would become a huge number in the unsigned field.
        if (!role->seemsOnline())
            part.secondsOffline = static_cast<uint32_t>(std::max<int64_t>(0, world.now() - role->lastSeen()));
    }
    return part;
}

// Like memberPart, but for a role with no member record yet: the post is None, and faction id and
// total contribution are left at their defaults.
_tagCLIENT_FACTION_MEMBER_PART_PACKET applicantPart(Role& role) {
    _tagCLIENT_FACTION_MEMBER_PART_PACKET part;
    part.roleId = role.id;
    part.post = Post::None;
    part.contribution = role.contribution;
    part.name = role.name;
    part.level = role.level;
    part.fightPower = role.lineUpPower(TEAM_TYPE::Attack);
    part.headCode = role.head;
    part.online = role.seemsOnline() ? 1 : 0;
    return part;
}

// The time as events carry it: the decimal MMDDhhmm, in local time.
uint32_t timeWord(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm date{};
    localtime_r(&time, &date);
    // tm_mon counts from 0, hence the 1 added. 5 March, 14:07 becomes 3000000 + 50000 + 1400 + 7 =
    // 3051407, without a leading zero. Year and seconds are lost, and the largest value, 12312359,
    // fits easily in 32 bits.
    return static_cast<uint32_t>((date.tm_mon + 1) * 1000000 + date.tm_mday * 10000 + date.tm_hour * 100 + date.tm_min);
}

_tagFACTION_DYNAMIC_PART_PACKET eventPart(const FactionState& faction, const FactionEvent& event, bool dropOldest) {
    _tagFACTION_DYNAMIC_PART_PACKET part;
    part.factionId = faction.id;
    part.dropOldest = dropOldest ? 1 : 0;
    part.time = timeWord(event.time);
    part.text = event.text;
    return part;
}

// Adds the event and tells every member online, with the flag that drops their oldest when the list was full.
void addEvent(World& world, FactionState& faction, std::string text) {
    // Fullness is noted before anything is removed, because the push must report it afterwards.
    // The list runs newest first, so pop_back takes the oldest event and the new one goes in at
    // the front.
    const bool full = faction.events.size() >= FactionState::kEventsKept;
    if (full) faction.events.pop_back();
    faction.events.insert(faction.events.begin(), {world.now(), std::move(text)});
    MSG_CW_FACTION_ADD_DYNAMIC_W2C push;
    push.present = 1;
    // The body is built once from the stored event, since text has been moved from by now, and the
    // same bytes go to each member.
    const auto body = withRecord(push, eventPart(faction, faction.events.front(), full));
    for (Role* member : membersOf(world, faction)) member->send(body);
}

// Goes through all factions, because a role may have applied to several. It erases from the
// applications lists, so a caller must not be iterating over one of them.
void dropApplications(World& world, uint32_t roleId) {
    for (auto& [id, faction] : factions(world).byId)
        std::erase_if(faction.applications, [roleId](const auto& a) { return a.roleId == roleId; });
}

// Puts the applicant in and tells it, online or when it next enters.
FactionMemberState& admit(World& world, FactionState& faction, Role& applicant) {
    // Clearing the applications first keeps another faction from admitting the same role later.
    // The member is added before the event, so the newcomer is among those told. The returned
    // reference points into the members vector and holds only until that vector changes.
    dropApplications(world, applicant.id);
    FactionMemberState& member = faction.members.emplace_back();
    member.roleId = applicant.id;
    member.joinedAt = world.now();
    addEvent(world, faction, applicant.name + " joined the guild.");
    MSG_CW_FACTION_FIND_FACTION_W2C told;
    // Reuses the answer to a find with the login purpose, so the applicant learns of its faction
    // in the same form as when it asks for it itself.
    told.kind = MSG_CW_FACTION_FIND_FACTION_W2C::kOne;
    told.purpose = kLogin;
    told.count = 1;
    told.powerLevel = Post::Member;
    applicant.deliver(withRecord(told, factionPart(world, faction)));
    return member;
}

// Takes the member out; a leaving master hands the office to the most contribution, and the last out ends the faction.
void removeMember(World& world, FactionState& faction, uint32_t roleId) {
    // After this call the faction may be gone. A caller must either know that someone is left, as
    // kick does, or look the faction up again by id, as quit does.
    std::erase_if(faction.members, [roleId](const auto& m) { return m.roleId == roleId; });
    if (faction.members.empty()) {
        factions(world).byId.erase(faction.id);
        return;
    }
    if (faction.masterId != roleId) return;
    // max_element returns the first of equals, and members stand in the order they were added, so
    // a tie goes to the one who has been in longer: with totals 50, 80 and 80 the second member
    // inherits.
    auto heir = std::ranges::max_element(faction.members, {}, &FactionMemberState::totalContribution);
    heir->post = Post::Master;
    faction.masterId = heir->roleId;
    // The office passes even if the heir's role can't be found; only the event, which needs the
    // name, is left out then.
    if (Role* role = world.findRole(heir->roleId)) addEvent(world, faction, role->name + " now leads the guild.");
}

// Sends a reply that carries nothing but a result. changeBadge and changeNotice use it for success
// as well, since their answers have no record.
template <class Reply>
void refuse(Role& role, uint32_t result) {
    Reply reply;
    reply.result = result;
    role.send(reply);
}

std::string lower(std::string_view text) {
    std::string result(text);
    // The parameter is an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 would be where plain char is signed.
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// The role must be a member of this faction: the member record is used without a null check.
// findFaction ensures this by passing what factionOf returned.
void sendFaction(Role& role, FactionState& faction, uint32_t purpose) {
    MSG_CW_FACTION_FIND_FACTION_W2C reply;
    reply.kind = MSG_CW_FACTION_FIND_FACTION_W2C::kOne;
    reply.purpose = purpose;
    reply.powerLevel = faction.member(role.id)->post;
    const auto part = factionPart(role.world, faction);
    role.sendList(reply, std::span(&part, 1));
}

void findFaction(Role& role, const MSG_CW_FACTION_FIND_FACTION_C2W& request) {
    MSG_CW_FACTION_FIND_FACTION_W2C reply;
    reply.purpose = request.purpose;
    // A member gets its own faction whatever the purpose and whatever its level; the level check
    // further down concerns only roles still looking for one.
    if (FactionState* own = factionOf(role.world, role.id)) return sendFaction(role, *own, request.purpose);
    // Chat and login want only the role's own faction, so without one they get a refusal and not
    // the list.
    if (request.purpose != kOpenScreen) {
        reply.result = kNotInAFaction;
        return role.send(reply);
    }
    if (role.level < kFactionLevel) {
        reply.result = kLevelTooLow;
        return role.send(reply);
    }
    // Holds pointers into the stored factions, so sorting moves no faction data. They are used up
    // within this call, while the map stays unchanged.
    std::vector<const FactionState*> listed;
    for (const auto& [id, faction] : factions(role.world).byId) listed.push_back(&faction);
    // Most build progress first, then the lower id: factions 2 and 4 with 90 each come out as 2,
    // 4. Cutting the list after the sort keeps the leading ones, and packets are built only for
    // those.
    std::ranges::stable_sort(listed, [](const auto* a, const auto* b) {
        return a->buildProgress != b->buildProgress ? a->buildProgress > b->buildProgress : a->id < b->id;
    });
    if (listed.size() > kListed) listed.resize(kListed);
    std::vector<_tagCLIENT_FACTION_PART_PACKET> parts;
    parts.reserve(listed.size());
    for (const auto* faction : listed) parts.push_back(factionPart(role.world, *faction));
    reply.kind = MSG_CW_FACTION_FIND_FACTION_W2C::kList;
    role.sendList(reply, parts);
}

void searchFaction(Role& role, const MSG_CW_FACTION_SEARCH_FACTION_C2W& request) {
    if (role.level < kFactionLevel) return refuse<MSG_CW_FACTION_SEARCH_FACTION_W2C>(role, kLevelTooLow);
    const std::string wanted = lower(request.name.view());
    std::vector<_tagCLIENT_FACTION_PART_PACKET> parts;
    for (const auto& [id, faction] : factions(role.world).byId) {
        // The test for an empty search text is needed because find with an empty string succeeds
        // at position 0 and would match all names. As it stands, an empty search ends in
        // kNoneFound.
        if (parts.size() < kSearchFound && !wanted.empty() && lower(faction.name).find(wanted) != std::string::npos)
            parts.push_back(factionPart(role.world, faction));
    }
    if (parts.empty()) return refuse<MSG_CW_FACTION_SEARCH_FACTION_W2C>(role, kNoneFound);
    role.sendList(MSG_CW_FACTION_SEARCH_FACTION_W2C{}, parts);
}

void createFaction(Role& role, const MSG_CG_FACTION_CREATE_FACTION_C2G& request) {
    const std::string name(request.name.view());
    const uint32_t price = role.world.settings.constants.at(kConstFactionFoundingPrice);
    uint32_t result = kSuccess;
    // The checks run from those that change nothing to the one that does: spend is last, so the
    // diamonds are taken only when all else has passed. Names are compared in lower case, so
    // "Moonfall" and "moonfall" can't both exist.
    if (role.level < kFactionLevel) {
        result = kLevelTooLow;
    } else if (factionOf(role.world, role.id)) {
        result = kAlreadyMember;
    } else if (name.empty() || name.size() > kMaxNameBytes) {
        result = kBadName;
    } else if (std::ranges::any_of(factions(role.world).byId,
                                   [&](const auto& entry) { return lower(entry.second.name) == lower(name); })) {
        result = kNameTaken;
    } else if (!role.spend(ItemId::kDiamond, price)) {
        result = kUnaffordable;
    }
    if (result != kSuccess) return refuse<MSG_CG_FACTION_CREATE_FACTION_G2C>(role, result);

    Factions& all = factions(role.world);
    // The id is raised before use and isn't lowered when a faction ends, so an old id isn't handed
    // out again. Indexing with the new id creates the entry that is then filled in.
    FactionState& faction = all.byId[++all.lastId];
    faction.id = all.lastId;
    faction.name = name;
    faction.headCode = kFirstBadge;
    faction.notice = kNoNotice;
    faction.createdAt = role.world.now();
    faction.masterId = role.id;
    faction.members.push_back({.roleId = role.id, .post = Post::Master, .joinedAt = role.world.now()});
    // The founder may have applied elsewhere before. Leaving those applications in place would
    // keep it on other factions' lists although it now leads its own.
    dropApplications(role.world, role.id);
    role.emit(Done{Deed::FactionJoined});
    // Written straight into the list and not through addEvent, so no push goes out before the
    // reply that tells the founder, the only member, about the faction.
    faction.events.insert(faction.events.begin(), {role.world.now(), role.name + " founded the guild."});

    MSG_CG_FACTION_CREATE_FACTION_G2C reply;
    reply.present = 1;
    role.send(withRecord(reply, factionPart(role.world, faction)));
}

// Applying is the game server's request; the world server answers it.
void apply(Role& role, const MSG_CG_FACTION_APPLY_JOIN_FACTION_C2G& request) {
    MSG_CW_FACTION_APPLY_JOIN_FACTION_W2C reply;
    reply.targetId = request.factionId;
    // Set only in the last branch, once the faction is found. The earlier branches all store a
    // refusal, so the application is added only when this pointer is valid.
    FactionState* faction = nullptr;
    if (role.level < kFactionLevel) {
        reply.result = kLevelTooLow;
    } else if (factionOf(role.world, role.id)) {
        reply.result = kAlreadyMember;
    } else if (const auto found = factions(role.world).byId.find(request.factionId);
               found == factions(role.world).byId.end()) {
        reply.result = kNoneFound;
    } else {
        faction = &found->second;
        // The test for an earlier application comes before the one for space, so a role already
        // waiting at a full faction hears kApplied and not kFull.
        if (std::ranges::any_of(faction->applications, [&](const auto& a) { return a.roleId == role.id; }))
            reply.result = kApplied;
        else if (faction->members.size() >= memberLimit(role, faction->level))
            reply.result = kFull;
    }
    if (reply.result == kSuccess) faction->applications.push_back({role.id, role.world.now()});
    role.send(reply);
}

void listMembers(Role& role, const MSG_CW_FACTION_FIND_ALL_MEMBER_C2W& request) {
    FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return refuse<MSG_CW_FACTION_FIND_ALL_MEMBER_W2C>(role, kNotInAFaction);
    std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET> parts;
    parts.reserve(faction->members.size());
    for (const auto& member : faction->members) parts.push_back(memberPart(role.world, *faction, member));
    MSG_CW_FACTION_FIND_ALL_MEMBER_W2C reply;
    // Echoed unchanged, so the client gets back the flag it sent with the request.
    reply.forInvitation = request.forInvitation;
    role.sendList(reply, parts);
}

// The faction of an officer of at least `post`, or the refusal.
FactionState* officersFaction(Role& role, Post post, uint32_t& result) {
    FactionState* faction = factionOf(role.world, role.id);
    if (!faction) {
        result = kNotInAFaction;
        return nullptr;
    }
    // Offices are compared by their enum order, so a higher office passes wherever a lower one is
    // enough: asking for an Assistant also lets the Master through. On success result is left as
    // the caller set it.
    if (faction->member(role.id)->post < post) {
        result = kNoOffice;
        return nullptr;
    }
    return faction;
}

// The same, writing the refusal into a reply.
template <class Reply>
FactionState* officersFaction(Role& role, Post post, Reply& reply) {
    // Passing a uint32_t selects the plain function above, not this template, so the call doesn't
    // recurse. The result is copied back on success too, overwriting whatever the reply held.
    uint32_t result = kSuccess;
    FactionState* faction = officersFaction(role, post, result);
    reply.result = result;
    return faction;
}

void listApplicants(Role& role, const MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_C2W&) {
    uint32_t result = kSuccess;
    FactionState* faction = officersFaction(role, Post::Assistant, result);
    if (!faction) return refuse<MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C>(role, result);
    std::vector<_tagCLIENT_FACTION_MEMBER_PART_PACKET> parts;
    for (const auto& application : faction->applications) {
        // An applicant whose role can't be found is left out of the answer but stays on the
        // faction's list; permit or decline removes it.
        if (Role* applicant = role.world.findRole(application.roleId)) parts.push_back(applicantPart(*applicant));
    }
    role.sendList(MSG_CW_FACTION_FIND_ALL_APPLY_MEMBER_W2C{}, parts);
}

void permit(Role& role, const MSG_CW_FACTION_PERMIT_JOIN_FACTION_C2W& request) {
    MSG_CW_FACTION_PERMIT_JOIN_FACTION_W2C reply;
    reply.targetId = request.applicantId;
    FactionState* faction = officersFaction(role, Post::Assistant, reply);
    Role* applicant = role.world.findRole(request.applicantId);
    if (faction) {
        // Permission needs a real application, so an officer can't pull in a role that didn't ask.
        // The unary plus copies the id into the lambda as a plain value.
        const bool applied = std::ranges::any_of(faction->applications,
                                                 [id = +request.applicantId](const auto& a) { return a.roleId == id; });
        // The role is missing, never applied here or has joined a faction since. The stale entry
        // is erased with the refusal, so it won't be offered again. When the faction is merely
        // full the application stays and can be accepted later.
        if (!applicant || !applied || factionOf(role.world, applicant->id)) {
            reply.result = kGone;
            std::erase_if(faction->applications, [id = +request.applicantId](const auto& a) { return a.roleId == id; });
        } else if (faction->members.size() >= memberLimit(role, faction->level)) {
            reply.result = kFull;
        }
    }
    if (reply.result != kSuccess) return role.send(reply);
    // From here faction and applicant are both non-null, since a failure of either has set a
    // result above. admit also removes the application, and its reference is used at once, before
    // the members can change.
    const FactionMemberState& member = admit(role.world, *faction, *applicant);
    reply.present = 1;
    role.send(withRecord(reply, memberPart(role.world, *faction, member)));
}

void decline(Role& role, const MSG_CW_FACTION_DECLINE_JOIN_FACTION_C2W& request) {
    MSG_CW_FACTION_DECLINE_JOIN_FACTION_W2C reply;
    reply.targetId = request.applicantId;
    // Declining an id that isn't on the list erases nothing and still answers with success.
    if (FactionState* faction = officersFaction(role, Post::Assistant, reply))
        std::erase_if(faction->applications, [id = +request.applicantId](const auto& a) { return a.roleId == id; });
    role.send(reply);
}

// The member whom an officer acts on: another member of the officer's faction of a lower office.
FactionMemberState* subordinate(Role& role, FactionState& faction, uint32_t memberId, uint32_t& result) {
    FactionMemberState* member = faction.member(memberId);
    if (!member) {
        result = kGone;
        return nullptr;
    }
    // An equal office is refused as well, so one assistant can't act on another, and no one on the
    // master. The acting role must itself be a member, because its own record is read without a
    // null check.
    if (memberId == role.id || member->post >= faction.member(role.id)->post) {
        result = kNoOffice;
        return nullptr;
    }
    return member;
}

template <class Reply>
FactionMemberState* subordinate(Role& role, FactionState& faction, uint32_t memberId, Reply& reply) {
    uint32_t result = kSuccess;
    FactionMemberState* member = subordinate(role, faction, memberId, result);
    reply.result = result;
    return member;
}

// Gives an empty string for a role that can't be found, so event texts can be built without a null
// check.
std::string nameOf(World& world, uint32_t roleId) {
    const Role* role = world.findRole(roleId);
    return role ? role->name : std::string();
}

void hire(Role& role, const MSG_CW_FACTION_HIRE_ASSITANT_MASTER_C2W& request) {
    MSG_CW_FACTION_HIRE_ASSITANT_MASTER_W2C reply;
    reply.targetId = request.memberId;
    FactionState* faction = officersFaction(role, Post::Master, reply);
    FactionMemberState* member = faction ? subordinate(role, *faction, request.memberId, reply) : nullptr;
    // The limit applies only to a plain member, since someone who is already an assistant takes up
    // no further post. With a limit of 2 and two assistants in office, the next member is refused.
    if (member && member->post == Post::Member &&
        faction->countOf(Post::Assistant) >= assistantLimit(role, faction->level))
        reply.result = kNoAssistantPost;
    // The result stands for both pointers: a missing faction or an unsuitable member has already
    // stored a refusal, so member may be used here without another check.
    if (reply.result == kSuccess) {
        member->post = Post::Assistant;
        addEvent(role.world, *faction, nameOf(role.world, member->roleId) + " became an assistant.");
    }
    role.send(reply);
}

void fire(Role& role, const MSG_CW_FACTION_FIRE_ASSITANT_MASTER_C2W& request) {
    MSG_CW_FACTION_FIRE_ASSITANT_MASTER_W2C reply;
    reply.targetId = request.memberId;
    FactionState* faction = officersFaction(role, Post::Master, reply);
    FactionMemberState* member = faction ? subordinate(role, *faction, request.memberId, reply) : nullptr;
    // As in hire, success means that faction and member were both found and that the member ranks
    // below the master.
    if (reply.result == kSuccess) {
        member->post = Post::Member;
        addEvent(role.world, *faction, nameOf(role.world, member->roleId) + " is an assistant no more.");
    }
    role.send(reply);
}

void kick(Role& role, const MSG_CW_FACTION_KICKOUT_MEMBER_C2W& request) {
    MSG_CW_FACTION_KICKOUT_MEMBER_W2C reply;
    reply.targetId = request.memberId;
    FactionState* faction = officersFaction(role, Post::Assistant, reply);
    // Only the result matters here; the member pointer is dropped because removal goes by id.
    if (faction) subordinate(role, *faction, request.memberId, reply);
    if (reply.result != kSuccess) return role.send(reply);
    const std::string name = nameOf(role.world, request.memberId);
    // The officer who acts remains a member, so this can't empty the faction and the reference
    // stays valid. The expelled one ranks lower, so the office of master doesn't pass on either.
    removeMember(role.world, *faction, request.memberId);
    // Logged after the removal, so the push reaches only those who remain. The expelled role gets
    // its own message at the end.
    addEvent(role.world, *faction, name + " was expelled from the guild.");
    role.send(reply);
    if (Role* expelled = role.world.findRole(request.memberId)) expelled->deliver(MSG_CW_FACTION_BEEN_KICKOUT_W2C{});
}

void quit(Role& role, const MSG_CW_FACTION_MEMBER_QUIT_FACTION_C2W&) {
    FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return refuse<MSG_CW_FACTION_MEMBER_QUIT_FACTION_W2C>(role, kNotInAFaction);
    // Saved because removeMember destroys the faction when its last member leaves, after which the
    // pointer must not be read.
    const uint32_t factionId = faction->id;
    removeMember(role.world, *faction, role.id);
    // Found again only if members remain. When a master quits, the event about the heir is already
    // in the list, so this one ends up above it.
    if (auto found = factions(role.world).byId.find(factionId); found != factions(role.world).byId.end())
        addEvent(role.world, found->second, role.name + " left the guild.");
    role.send(MSG_CW_FACTION_MEMBER_QUIT_FACTION_W2C{});
}

void changeBadge(Role& role, const MSG_CW_FACTION_MODIFY_TAG_C2W& request) {
    uint32_t result = kSuccess;
    FactionState* faction = officersFaction(role, Post::Assistant, result);
    const auto& icons = role.tables().faction_icons();
    const bool known =
        std::ranges::any_of(icons, [code = +request.badgeCode](const auto& row) { return row.badgeCode == code; });
    // The badge must be in the icon table. The test depends on faction, so a missing office keeps
    // its own refusal and isn't overwritten by this one.
    if (faction && !known) result = kUnaffordable;
    if (result == kSuccess) faction->headCode = request.badgeCode;
    refuse<MSG_CW_FACTION_MODIFY_TAG_W2C>(role, result);
}

void changeNotice(Role& role, const MSG_CW_FACTION_MODIFY_NOTICE_C2W& request) {
    uint32_t result = kSuccess;
    FactionState* faction = officersFaction(role, Post::Assistant, result);
    const std::string notice(request.notice.view());
    // An empty text is stored as the single space of kNoNotice.
    if (result == kSuccess) faction->notice = notice.empty() ? kNoNotice : notice;
    refuse<MSG_CW_FACTION_MODIFY_NOTICE_W2C>(role, result);
}

void listEvents(Role& role, const MSG_CW_FACTION_GET_ALL_DYNAMIC_C2W&) {
    FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return refuse<MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C>(role, kNotInAFaction);
    std::vector<_tagFACTION_DYNAMIC_PART_PACKET> parts;
    parts.reserve(faction->events.size());
    // The drop flag is false because this is the whole stored list, newest first, and not an
    // addition to one the client already holds.
    for (const auto& event : faction->events) parts.push_back(eventPart(*faction, event, false));
    role.sendList(MSG_CW_FACTION_GET_ALL_DYNAMIC_W2C{}, parts);
}

void tellContribution(Role& role, const MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_C2W&) {
    MSG_CW_FACTION_MEMBER_CONTRIBUTION_INFO_W2C reply;
    // The contribution stays on the role when it leaves, so it must be hidden here while the role
    // has no faction.
    reply.contribution = factionOf(role.world, role.id) ? role.contribution : 0;
    role.send(reply);
}

// A member's own skills: their levels, and the one that is active.
struct FactionSkills {
    static constexpr const char* kName = "factionSkills";
    static constexpr int32_t kNone = -1;
    static constexpr uint32_t kTopLevel = 30;

    // Level 0 means not learned. The active skill is an index into this array, kept signed so that
    // kNone can be -1.
    std::array<uint32_t, kFactionSkills> levels{};
    int32_t active = kNone;

    void fields(auto& field) {
        field("levels", levels);
        field("active", active);
    }
};

constexpr uint32_t baseIdOf(size_t index) {
    // Index 0 gives 1000 and index 2 gives 3000. upgradeSkill adds the level to this, so the third
    // skill at level 5 has row 3005.
    return static_cast<uint32_t>(index + 1) * 1000;
}

std::vector<_tagFACTION_SKILL_PART_PACKET> skillParts(Role& role) {
    const FactionSkills& skills = role.state<FactionSkills>();
    std::vector<_tagFACTION_SKILL_PART_PACKET> parts;
    // Lists all skills, including those not learned, with the selected flag on one at most.
    // Answers after a change send this full list too, so the client needn't merge anything.
    for (size_t i = 0; i < kFactionSkills; ++i) {
        parts.push_back({.index = static_cast<uint32_t>(i),
                         .baseId = baseIdOf(i),
                         .level = skills.levels[i],
                         .selected = static_cast<uint8_t>(skills.active == static_cast<int32_t>(i) ? 1 : 0)});
    }
    return parts;
}

void listSkills(Role& role, const MSG_CW_FACTION_GET_FACTION_SKILLS_C2W& request) {
    MSG_CW_FACTION_GET_FACTION_SKILLS_W2C reply;
    reply.openScreen = request.openScreen;
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction) {
        reply.result = kNotInAFaction;
        return role.send(reply);
    }
    reply.factionLevel = faction->level;
    role.sendList(reply, skillParts(role));
}

// A skill rises one level for its row's price in Guild Merit, up to the guild's level and never beyond 30.
void upgradeSkill(Role& role, const MSG_CG_FACTION_UPGRADE_FACTION_SKILL_C2G& request) {
    const FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return refuse<MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C>(role, kNotInAFaction);
    const uint32_t index = request.skillIndex;
    // The index must be checked before it is used on levels. The base id has to belong to the same
    // index: index 1 is accepted only with 2000.
    if (index >= kFactionSkills || request.baseId != baseIdOf(index))
        return refuse<MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C>(role, kUnaffordable);
    uint32_t& level = role.state<FactionSkills>().levels[index];
    // The row for the current level holds the price of the next one: the first skill at level 4
    // reads row 1004 to become level 5.
    const auto* row = role.tables().faction_skill().FindData(baseIdOf(index) + level);
    // In a faction of level 3 a skill can go from 2 to 3 but no further, until the faction itself
    // rises.
    if (!row || level >= FactionSkills::kTopLevel || level >= faction->level)
        return refuse<MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C>(role, kSkillAtTop);
    if (role.contribution < row->price) return refuse<MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C>(role, kMeritShort);
    // Only the role's spendable contribution shrinks. The member's totalContribution is left
    // alone, so buying skills doesn't weaken a claim to succeed the master.
    role.contribution -= row->price;
    ++level;
    role.sendList(MSG_CW_FACTION_UPGRADE_FACTION_SKILL_W2C{}, skillParts(role));
}

void switchSkill(Role& role, const MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_C2W& request) {
    if (!factionOf(role.world, role.id))
        return refuse<MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C>(role, kNotInAFaction);
    FactionSkills& skills = role.state<FactionSkills>();
    const uint32_t index = request.skillIndex;
    if (index >= kFactionSkills || skills.levels[index] == 0)
        return refuse<MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C>(role, kNotLearned);
    // Since a single index is stored, switching one skill on switches the previous one off.
    // Switching off a skill that isn't active changes nothing, and the current list is sent all
    // the same.
    if (request.active != 0) {
        skills.active = static_cast<int32_t>(index);
    } else if (skills.active == static_cast<int32_t>(index)) {
        skills.active = FactionSkills::kNone;
    }
    role.sendList(MSG_CW_FACTION_CHANGE_SKILL_ACTIVE_STATE_W2C{}, skillParts(role));
}

void donate(Role& role, const MSG_CG_FACTION_BUILD_FACTION_C2G&) {
    FactionState* faction = factionOf(role.world, role.id);
    if (!faction) return refuse<MSG_CG_FACTION_BUILD_FACTION_G2C>(role, kNotInAFaction);
    // A reference to the role's daily counter, so the increment below is stored directly. The row
    // is chosen by the donation about to be made: with 2 made today, row 3 sets price, gains and
    // required office.
    uint8_t& donations = role.value(eDAILYSTATE_TYPE::FactionDonations);
    const auto* row = role.tables().faction_construct().FindData(donations + 1u);
    if (donations >= kDonationsPerDay || !row) return refuse<MSG_CG_FACTION_BUILD_FACTION_G2C>(role, kNoDonationLeft);
    FactionMemberState& member = *faction->member(role.id);
    if (static_cast<uint32_t>(member.post) < row->requiredPowerLevel)
        return refuse<MSG_CG_FACTION_BUILD_FACTION_G2C>(role, kNoOffice);
    // The last check, because it takes the money. Nothing before it has changed any state, so a
    // refusal leaves role and faction as they were.
    if (!role.spend(row->moneyType, row->price))
        return refuse<MSG_CG_FACTION_BUILD_FACTION_G2C>(role, row->moneyType == ItemId::kSilver ? kSilverShort
                                                                                                : kUnaffordable);
    ++donations;
    role.emit(Done{Deed::FactionDonated});
    // The gain is booked twice on purpose: on the role as something to spend on skills, and on the
    // member as a running total that decides who succeeds the master.
    role.contribution += row->contributionGain;
    member.totalContribution += row->contributionGain;
    faction->buildProgress += row->constructionGain;
    const uint32_t top = role.world.settings.constants.at(kConstMaxFactionLevel);
    // One donation can lift several levels, and what is left over carries on. If a level needs 100
    // and the progress is 130, the faction rises and keeps 30 towards the next. The loop ends at
    // the top level or where the table has no row.
    while (faction->level < top) {
        const auto* level = role.tables().faction_base().FindData(faction->level);
        if (!level || faction->buildProgress < level->constructionNeeded) break;
        faction->buildProgress -= level->constructionNeeded;
        ++faction->level;
        addEvent(role.world, *faction, "The guild reached level " + std::to_string(faction->level) + ".");
    }
    // Added after any level events, so in the newest-first list the donation stands above the
    // levels it brought.
    addEvent(role.world, *faction,
             role.name + " donated and raised the guild's construction by " + std::to_string(row->constructionGain) +
                 ".");

    MSG_CG_FACTION_BUILD_FACTION_G2C reply;
    reply.present = 1;
    reply.constructionGained = row->constructionGain;
    reply.contributionGained = row->contributionGain;
    // Built after the loop, so level, member limit and remaining progress are those after any
    // rise, and the count includes this donation.
    const _tagFACTION_BUILD_PART_PACKET build{.buildProgress = faction->buildProgress,
                                              .level = faction->level,
                                              .memberLimit = memberLimit(role, faction->level),
                                              .donationsToday = donations};
    role.send(withRecord(reply, build));
}

// A practice fight is against another member of the role's own faction, and costs and gives nothing.
void acceptPractice(Role& role, const BattleAsked& battle) {
    // Other kinds of battle are left untouched: accepted isn't set to false, so another listener's
    // answer stands. A role can't practise against itself.
    if (battle.kind != eSceneType::FactionMember || battle.enemyId == role.id) return;
    const FactionState* faction = factionOf(role.world, role.id);
    // Both lookups point into the same store, so equal pointers mean the same faction. The null
    // check matters: without it two roles that both lack a faction would compare equal.
    if (faction && factionOf(role.world, battle.enemyId) == faction) *battle.accepted = true;
}

// Names for the factions that the population leads.
constexpr const char* kSeededNames[] = {"Ironroot",   "Silver Tide", "Ashen Vow", "Moonfall",
                                        "Thornguard", "Stormcrest",  "Duskwind",  "Goldleaf"};

void seedFactions(World& world, std::span<Role* const> population, engine::Random& random) {
    std::vector<Role*> free;
    for (Role* role : population) {
        if (role->level >= kFactionLevel) free.push_back(role);
    }
    Factions& all = factions(world);
    for (const char* name : kSeededNames) {
        // Each faction needs a leader, so seeding ends early when no role of sufficient level is
        // left, and fewer names are used.
        if (free.empty()) break;
        Role* master = free.front();
        // Masters are taken from the front of the list and members from the back. Both are removed
        // at once, so no role ends up in two factions.
        free.erase(free.begin());
        FactionState& faction = all.byId[++all.lastId];
        faction.id = all.lastId;
        faction.name = name;
        // A draw of 3 gives 101000 + 3000 = 104000.
        faction.headCode = kFirstBadge + 1000 * random.below(10);
        faction.notice = std::string("Welcome to ") + name + ". Donate daily and dine with us.";
        // 86400 is a day in seconds. The 1 added puts the founding at least a day back; a draw of
        // 4 makes it five days, or 432000 seconds.
        faction.createdAt = world.now() - 86400 * (1 + random.below(30));
        faction.masterId = master->id;
        faction.level = 1 + random.below(4);
        faction.buildProgress = 10 * random.below(20);
        faction.members.push_back({.roleId = master->id,
                                   .post = Post::Master,
                                   .totalContribution = 100 + 10 * random.below(50),
                                   .joinedAt = faction.createdAt});
        const uint32_t more = random.below(4);
        for (uint32_t i = 0; i < more && !free.empty(); ++i) {
            Role* member = free.back();
            free.pop_back();
            faction.members.push_back(
                {.roleId = member->id, .totalContribution = 10 * random.below(30), .joinedAt = faction.createdAt});
        }
        faction.events.push_back({faction.createdAt, master->name + " founded the guild."});
    }
}

// A faction led by the population accepts who applied a minute ago; one led by a player now and then gets an
// application from a role of the population without a faction.
void actForFaction(Role& role, const Tick&) {
    FactionState* faction = factionOf(role.world, role.id);
    // Only the master's tick acts, so a faction is handled once per round and not once for each
    // member.
    if (!faction || faction->masterId != role.id) return;
    World& world = role.world;
    if (role.isPopulation()) {
        const int64_t now = world.now();
        // The ids are collected first because admit erases applications, which would invalidate a
        // loop over that list. An application made at second 1000 is due from 1060 on.
        std::vector<uint32_t> due;
        for (const auto& application : faction->applications) {
            if (application.at + kAcceptAfterSeconds <= now) due.push_back(application.roleId);
        }
        for (const uint32_t id : due) {
            Role* applicant = world.findRole(id);
            // Looked up afresh for each applicant, so the code doesn't depend on a pointer from
            // before the last admission.
            faction = factionOf(world, role.id);
            if (!faction) return;
            if (applicant && !factionOf(world, id) && faction->members.size() < memberLimit(role, faction->level)) {
                admit(world, *faction, *applicant);
            } else {
                // Whoever can't be admitted is dropped, also when the faction is full. This
                // differs from permit, where a full faction leaves the application waiting.
                std::erase_if(faction->applications, [id](const auto& a) { return a.roleId == id; });
            }
        }
        return;
    }
    // Zero means the clock hasn't started. Setting it to now makes a new faction wait the full 300
    // seconds for its first application.
    if (faction->lastInvitedAt == 0) faction->lastInvitedAt = world.now();
    if (faction->lastInvitedAt + kApplyEverySeconds > world.now()) return;
    // Set before the search, so a round that finds nobody suitable also waits for the next
    // interval and doesn't scan the population again on the next tick.
    faction->lastInvitedAt = world.now();
    for (Role* other : world.population()) {
        const bool applied =
            std::ranges::any_of(faction->applications, [&](const auto& a) { return a.roleId == other->id; });
        // The first suitable role in population order applies, and the return limits it to one
        // application per interval. Roles already waiting here are passed over, so repeated rounds
        // bring in different ones.
        if (other->level >= kFactionLevel && !applied && !factionOf(world, other->id)) {
            faction->applications.push_back({other->id, world.now()});
            return;
        }
    }
}

// The handlers have internal linkage, so this registration is how the rest of the program reaches
// them. A new handler must be added here to take effect.
const Feature feature([](Registry& on) {
    on.request(findFaction);
    on.request(searchFaction);
    on.request(createFaction);
    on.request(apply);
    on.request(listMembers);
    on.request(listApplicants);
    on.request(permit);
    on.request(decline);
    on.request(hire);
    on.request(fire);
    on.request(kick);
    on.request(quit);
    on.request(changeBadge);
    on.request(changeNotice);
    on.request(listEvents);
    on.request(tellContribution);
    on.request(listSkills);
    on.request(upgradeSkill);
    on.request(switchSkill);
    on.request(donate);
    on.seed("factions", seedFactions);
    on.event(actForFaction);
    on.event(acceptPractice);
});

}  // namespace

// Null when the role isn't a member. The pointer leads into the members vector, so adding or
// removing a member can make it invalid.
FactionMemberState* FactionState::member(uint32_t roleId) {
    const auto found = std::ranges::find(members, roleId, &FactionMemberState::roleId);
    return found != members.end() ? &*found : nullptr;
}

size_t FactionState::countOf(Post post) const {
    // Counts exactly this post, not those above it, so the master doesn't use up an assistant's
    // place.
    return static_cast<size_t>(std::ranges::count(members, post, &FactionMemberState::post));
}

Factions& factions(World& world) {
    return world.state<Factions>();
}

FactionState* factionOf(World& world, uint32_t roleId) {
    // Searches faction by faction and returns the first match, which is enough because a role
    // belongs to one at most. Founding, permitting and the population's master keep that rule by
    // calling this before they add anyone.
    for (auto& [id, faction] : factions(world).byId) {
        if (faction.member(roleId)) return &faction;
    }
    return nullptr;
}

std::vector<Role*> membersOf(World& world, const FactionState& faction) {
    std::vector<Role*> roles;
    for (const auto& member : faction.members) {
        // Members whose role can't be found are skipped, so the result may be shorter than the
        // member list but holds no null pointers.
        if (Role* role = world.findRole(member.roleId)) roles.push_back(role);
    }
    return roles;
}

_tagCLIENT_FACTION_PART_PACKET factionPart(World& world, const FactionState& faction) {
    _tagCLIENT_FACTION_PART_PACKET part;
    part.id = faction.id;
    part.createTime = static_cast<uint64_t>(faction.createdAt);
    part.buildProgress = faction.buildProgress;
    part.headCode = faction.headCode;
    part.level = faction.level;
    part.notice = faction.notice;
    // Without a row for the level both limits are sent as 0, as memberLimit and assistantLimit
    // would give. Counts are taken from the lists at this moment, so build the packet after
    // changing the faction.
    const auto* row = world.tables.faction_base().FindData(faction.level);
    part.assistantLimit = row ? row->spare[1] : 0;
    part.memberLimit = row ? row->spare[0] : 0;
    part.name = faction.name;
    part.masterId = faction.masterId;
    part.assistantCount = static_cast<uint32_t>(faction.countOf(Post::Assistant));
    part.memberCount = static_cast<uint32_t>(faction.members.size());
    part.applicationCount = static_cast<uint32_t>(faction.applications.size());
    // If the master's role can't be found, the id is still sent and the name keeps the packet's
    // default.
    if (const Role* master = world.findRole(faction.masterId)) part.masterName = master->name;
    return part;
}

}  // namespace sandbox
