/*
 * Keeps the latest convoy lists and the defenders of the convoy to rob, as the server's messages
 * deliver them. A list message replaces its whole array, while the end of a robbery updates single
 * entries in place. An entry with roleId 0 is empty, and the convoy lookups turn it into null.
 */
#include "Model/Escort/HuSongMgr.h"

#include "Model/Lookup.h"

namespace {

HUSONG_tag* Filled(HUSONG_tag* escort) {
    return escort && escort->roleId != 0 ? escort : nullptr;
}

HUSONG_tag* FindByOwner(std::span<HUSONG_tag> escorts, uint32_t roleId) {
    // Role id 0 would match an empty entry, which Filled turns into null.
    return Filled(FindFirst(escorts, [roleId](const HUSONG_tag& escort) { return escort.roleId == roleId; }));
}

}  // namespace

void HuSongMgr::Release() {
    m_road = {};
    m_enemies = {};
}

void HuSongMgr::SerializeInfo(const MSG_CG_HUSONG_HUSONGLIST_G2C& message) {
    // The slots are overwritten in place, so a pointer handed out earlier now sees whatever the
    // new list has there.
    m_road = std::to_array(message.escorts);
}

void HuSongMgr::SerializeInfo(const MSG_CG_HUSONG_ENMYLIST_G2C& message) {
    m_enemies = std::to_array(message.escorts);
}

void HuSongMgr::SerializeInfo(const MSG_CG_HUSONG_ROBEND_G2C& message) {
    // The two lists hold separate copies, so a convoy that is in both must be updated twice.
    for (HUSONG_tag* escort : {GetHuSongObjByID(message.roleId), GetEnmyObjByID(message.roleId)}) {
        if (!escort) continue;
        escort->timesRobbed = message.timesRobbed;
        escort->timesEncountered = message.timesEncountered;
        escort->robberIds = message.robberIds;
    }
}

void HuSongMgr::SerializeInfo(const MSG_CG_HUSONG_CHECK_G2C& message) {
    m_roleIdToRob = message.roleId;
    m_defenders = std::to_array(message.heroes);
}

HUSONG_tag* HuSongMgr::GetHuSongObjByIndex(size_t index) {
    return Filled(ElementAt(m_road, index));
}

HUSONG_tag* HuSongMgr::GetHuSongObjByID(uint32_t roleId) {
    return FindByOwner(m_road, roleId);
}

HUSONG_tag* HuSongMgr::GetEnmyObjByIndex(size_t index) {
    return Filled(ElementAt(m_enemies, index));
}

HUSONG_tag* HuSongMgr::GetEnmyObjByID(uint32_t roleId) {
    return FindByOwner(m_enemies, roleId);
}

size_t HuSongMgr::GetEnmyObjNum() const {
    return static_cast<size_t>(
        std::count_if(m_enemies.begin(), m_enemies.end(), [](const HUSONG_tag& escort) { return escort.roleId != 0; }));
}

HUSONG_tag* HuSongMgr::GetEnmyObjByRow(size_t row) {
    for (HUSONG_tag& escort : m_enemies) {
        // The order of the tests matters: row counts down only at filled entries. With filled,
        // empty, filled, row 1 gives the third entry.
        if (escort.roleId != 0 && row-- == 0) return &escort;
    }
    return nullptr;
}

const _tagSERVER_HERO_INFO* HuSongMgr::GetHeroInfo2Rob(size_t position) const {
    return ElementAt(m_defenders, position);
}

void HuSongMgr::ClearHeroData() {
    // Clearing the id is enough to mark a position as empty; the other fields keep their old
    // values.
    for (auto& defender : m_defenders) defender.id = 0;
}
