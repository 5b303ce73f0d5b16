// The faction's explorations and the player's invitations to them.
#include "Common/Format.h"
#include "Data/JsonObject.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Model/SaveOwner.h"
#include "Platform/PlatformHelpers.h"

namespace {

uint32_t OwnRoleId() {
    return Player::singleton()->GetRoleID();
}

// Account, server and role are all in the name, so each role has its own file of invitations.
std::string InviterFilePath() {
    const SaveOwner owner = SaveOwner::Current();
    return GetArchiveFullPath(StringWithFormat("%u_%u_%u_inviterID.dat", owner.accountId, owner.server, owner.roleId));
}

std::string InviterKey(size_t slot) {
    // Keys count from 1: slot 0 is stored as "inviterID1".
    return "inviterID" + std::to_string(slot + 1);
}

}  // namespace

// Sorts after each addition, so the creator's id and level must be set before the call. An
// existing entry of the same creator is not looked for.
bool FactionManager::AddBaseExploreInfo(FactionExploreInfo* exploration) {
    if (!exploration) return false;
    m_explorations.push_back(exploration);
    SortByIDAndLevel();
    return true;
}

void FactionManager::DelectExploreInfo(uint32_t creatorId) {
    const auto found =
        std::find_if(m_explorations.begin(), m_explorations.end(), [creatorId](const FactionExploreInfo* e) {
            // The player's own placeholder has the same creator id as a real exploration, so it is
            // passed over and stays in the list.
            return e->GetCreateID() == creatorId && !e->IsPlaceholder();
        });
    if (found == m_explorations.end()) return;
    (*found)->keepForFrame();
    m_explorations.erase(found);
}

// Finds a placeholder as well; a caller that needs a real exploration has to test for that, as
// SetExploreEffect does.
FactionExploreInfo* FactionManager::FindExploreByCreateID(uint32_t creatorId) const {
    return ValueOrZero(
        FindFirst(m_explorations, [creatorId](const FactionExploreInfo* e) { return e->GetCreateID() == creatorId; }));
}

FactionExploreInfo* FactionManager::FindExploreByCreateIndex(size_t index) const {
    return ValueOrZero(ElementAt(m_explorations, index));
}

void FactionManager::SortByIDAndLevel() {
    const auto rank = [ownId = OwnRoleId()](const FactionExploreInfo* e) {
        // False sorts before true, so the player's own entry comes last and the others rise by
        // level: others at 30 and 12 with the player at 5 give 12, 30, 5.
        return std::pair(e->GetCreateID() == ownId, e->GetCreaterLevel());
    };
    // A stable sort keeps entries of equal rank in their previous order.
    std::stable_sort(m_explorations.begin(), m_explorations.end(),
                     [&rank](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void FactionManager::SetSelfExploreInfo() {
    const Player* player = Player::singleton();
    // A real exploration or an earlier placeholder ends the call here, so the invitations are
    // reset only when a new placeholder is made.
    if (FindExploreByCreateID(player->GetRoleID())) return;

    const auto own = makeRef<FactionExploreInfo>();
    own->SerializeBaseInfo(player->GetRoleID(), player->GetRoleLevel(), player->GetRoleName());
    own->SetPlaceholder(true);
    AddBaseExploreInfo(own);

    m_inviterIds = {};
    SetInviterStateFalse();
    // Saving the emptied slots keeps the next load from bringing the old ids back.
    SaveInviterIDData();
}

uint32_t FactionManager::SetExploreEffect() const {
    const FactionExploreInfo* own = FindExploreByCreateID(OwnRoleId());
    uint32_t state = 0;
    if (own && !own->IsPlaceholder()) state |= kOwnExploration;
    // The player's entry, placeholder or not, takes one place. A placeholder and one other make 2
    // > 1, so only kOthersExplorations is set.
    if (m_explorations.size() > (own ? 1 : 0)) state |= kOthersExplorations;
    return state;
}

void FactionManager::ModifyInviterArray(uint32_t roleId) {
    // The file is not written here: without SaveInviterIDData, the next load replaces the slots
    // and the new id is lost.
    PutInFreeSlot(m_inviterIds, roleId);
}

bool FactionManager::SetInviterBtnState(uint32_t roleId) const {
    // True means that the role is not among the stored ids yet.
    return !Contains(m_inviterIds, roleId);
}

void FactionManager::SetInviterStateFalse() {
    for (const auto& [roleId, member] : m_members) member->SetInvited(false);
}

void FactionManager::LoadInviterIDData() {
    JsonObject json;
    json.loadFromFile(InviterFilePath());
    for (size_t slot = 0; slot < m_inviterIds.size(); ++slot)
        m_inviterIds[slot] = json.values()[InviterKey(slot)].toUnsigned();
}

void FactionManager::SaveInviterIDData() const {
    JsonObject json;
    for (size_t slot = 0; slot < m_inviterIds.size(); ++slot)
        json.addDictInterger(InviterKey(slot), static_cast<int32_t>(m_inviterIds[slot]));
    json.saveToFile(InviterFilePath());
}

size_t FactionManager::CanInviteOthersNum() {
    // Reloads first, so the count reflects the file and unsaved changes in memory are overwritten.
    // Slots with 0 are the free ones.
    LoadInviterIDData();
    return static_cast<size_t>(std::count(m_inviterIds.begin(), m_inviterIds.end(), 0u));
}
