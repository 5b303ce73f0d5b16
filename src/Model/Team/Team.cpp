/*
 * Holds one line-up per team type in an array indexed by the type, and fills it from the server's
 * message or from a JSON file on the device. Both ways go through AddTeamer, which looks each id
 * up in the player's hero list, so that list must be loaded before InitTeam runs. Reads go through
 * Members, which gives an empty list for an unknown type, and changes through Editable, which
 * gives null.
 */
#include "Model/Team/Team.h"

#include "Common/Format.h"
#include "Data/JsonObject.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/SaveOwner.h"
#include "Platform/PlatformHelpers.h"

namespace {

using enum TEAM_TYPE;

constexpr TEAM_TYPE kKeptByServer[] = {Attack, Defence, FriendCopy, ArenaMirror};
constexpr TEAM_TYPE kKeptOnDevice[] = {ZorevEvadid, TowerPhysical, TowerMagic, TowerFar};

// Keys count from 1, so position 0 is stored as "teamer1".
std::string KeyOfPosition(size_t position) {
    return "teamer" + std::to_string(position + 1);
}

// The three ids keep the files of different characters on one device apart.
std::string TowerFileName(const char* checkPoint) {
    const SaveOwner owner = SaveOwner::Current();
    return StringWithFormat("%u_%u_%u_team_%s.dat", owner.accountId, owner.server, owner.roleId, checkPoint);
}

}  // namespace

bool HeroInTeamSortByStandPosType(const Hero* a, const Hero* b) {
    return std::pair(a->GetStandPostionType(), a->GetID()) < std::pair(b->GetStandPostionType(), b->GetID());
}

void Team::Release() {
    m_lineUps = {};
    // The cached name contains the ids of the character who was playing, so it must not outlive
    // the login.
    SetRecreateFileNameFlag();
}

void Team::InitTeam(const MSG_CG_CHARINFO_TEAM_G2C_CMD& message) {
    const auto type = static_cast<TEAM_TYPE>(message.teamType);
    if (Contains(kKeptByServer, type)) {
        ClearTeamer(type);
        for (const uint32_t heroId : message.heroIds) AddTeamer(type, heroId);
    }
    // Runs for each line-up message, whatever its type, so a change to one of these line-ups that
    // was not saved is replaced by what its file holds.
    for (const TEAM_TYPE local : kKeptOnDevice) LoadTeamData(local);
}

bool Team::AddTeamer(TEAM_TYPE type, uint32_t heroId) {
    LineUp* lineUp = Editable(type);
    Hero* hero = Player::singleton()->GetHeroInfoFormHeroListByID(heroId);
    if (!lineUp || !hero || lineUp->size() >= kTeamSize || IsTeamMember(type, heroId)) return false;
    lineUp->push_back(hero);
    // Sorting after each insertion makes the order independent of the order of calls. A new
    // front-row hero moves those behind it back, so a position read earlier may now mean another
    // hero.
    std::sort(lineUp->begin(), lineUp->end(), HeroInTeamSortByStandPosType);
    return true;
}

void Team::RemoveTeamer(TEAM_TYPE type, uint32_t heroId) {
    // Editable cannot be null here, because a hero is found only in a line-up that exists.
    if (const Hero* hero = GetHeroByID(type, heroId)) std::erase(*Editable(type), hero);
}

void Team::RemoveFromAllTeams(const Hero* hero) {
    for (LineUp& lineUp : m_lineUps) std::erase(lineUp, hero);
}

void Team::ClearTeamer(TEAM_TYPE type) {
    if (LineUp* lineUp = Editable(type)) lineUp->clear();
}

Hero* Team::GetHeroByIndex(TEAM_TYPE type, size_t position) const {
    return ValueOrZero(ElementAt(Members(type), position));
}

uint32_t Team::GetHeroIDByIndex(TEAM_TYPE type, size_t position) const {
    const Hero* hero = GetHeroByIndex(type, position);
    return hero ? hero->GetID() : 0;
}

Hero* Team::GetHeroByID(TEAM_TYPE type, uint32_t heroId) const {
    return ValueOrZero(FindFirst(Members(type), [heroId](const Hero* hero) { return hero->GetID() == heroId; }));
}

uint32_t Team::GetFightValue(TEAM_TYPE type) const {
    uint32_t total = 0;
    for (const Hero* hero : Members(type)) total += hero->GetFightPower();
    return total;
}

void Team::AddNewbieBattleTeamer(Hero* hero) {
    // Goes round AddTeamer, so there is no size limit, duplicate check or sort, and positions
    // follow the order of the calls.
    if (hero) Editable(NewbieBattle)->push_back(hero);
}

void Team::SaveTeamData(TEAM_TYPE type, const std::string& fileName) {
    if (!ENGINE_CHECK(Editable(type))) return;
    JsonObject json;
    // Writes a key for each position, with 0 past the end. Heroes 12 and 7, in that stand order,
    // give teamer1 = 12, teamer2 = 7 and 0 for the rest.
    for (size_t position = 0; position < kTeamSize; ++position)
        json.addDictInterger(KeyOfPosition(position), static_cast<int32_t>(GetHeroIDByIndex(type, position)));
    json.saveToFile(PathOf(type, fileName));
}

void Team::LoadTeamData(TEAM_TYPE type, const std::string& fileName) {
    if (!ENGINE_CHECK(Editable(type))) return;
    ClearTeamer(type);
    JsonObject json;
    json.loadFromFile(PathOf(type, fileName));
    // AddTeamer checks and sorts again, so a hero that the player no longer owns drops out and
    // those behind it close up.
    for (size_t position = 0; position < kTeamSize; ++position)
        AddTeamer(type, json.values()[KeyOfPosition(position)].toUnsigned());
}

std::string Team::DefaultTeamFile(TEAM_TYPE type) {
    switch (type) {
    case Attack: return "team_attk.dat";
    case Defence: return "team_defn.dat";
    case TowerPhysical: return TowerFileName("phy");
    case TowerMagic: return TowerFileName("mic");
    case TowerFar: return TowerFileName("farbattle");
    case ZorevEvadid: return CreateZorevEvadidTeamFileName();
    case FriendCopy: return "team_fdcopy.dat";
    default: (void)ENGINE_CHECK(Editable(type)); return StringWithFormat("Team%d.dat", type);
    }
}

const std::string& Team::CreateZorevEvadidTeamFileName() {
    if (m_climbFileName.empty()) {
        const SaveOwner owner = SaveOwner::Current();
        // The ids stand in another order here than in TowerFileName. Changing either order would
        // leave the files already saved under names that are no longer looked for.
        m_climbFileName = StringWithFormat("team_nw%u_%u_%u.dat", owner.roleId, owner.accountId, owner.server);
    }
    return m_climbFileName;
}

const Team::LineUp& Team::Members(TEAM_TYPE type) const {
    // Static, because the function returns a reference that must stay valid after it returns.
    static const LineUp kNone;
    const LineUp* lineUp = ElementAt(m_lineUps, static_cast<size_t>(type));
    return lineUp ? *lineUp : kNone;
}

Team::LineUp* Team::Editable(TEAM_TYPE type) {
    return ElementAt(m_lineUps, static_cast<size_t>(type));
}

std::string Team::PathOf(TEAM_TYPE type, const std::string& fileName) {
    return GetArchiveFullPath(fileName.empty() ? DefaultTeamFile(type) : fileName);
}
