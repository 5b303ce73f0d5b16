/*
 * Keeps a state for each collected hero and a set of entries not viewed yet, of which only the set
 * goes to disk. Server data and new heroes both pass through Enter, which asks IsExistInPicExcel;
 * as that refuses every id, both containers stay empty. File name and key come from the role's id,
 * so that must be known before a load or save.
 */
#include "Model/Pictorial/PictorialialManager.h"

#include <cstdio>

#include "Data/JsonObject.h"
#include "Model/Lookup.h"
#include "Model/Player/Player.h"
#include "Platform/PlatformHelpers.h"

// True also for a hero already in the book, whose old state emplace keeps. AddPictorial therefore
// marks such a hero as unseen again.
bool PictorialialManager::Enter(uint32_t heroId, uint8_t state) {
    if (heroId == 0 || state == 0 || !IsExistInPicExcel(heroId)) return false;
    m_book.emplace(heroId, state);
    return true;
}

void PictorialialManager::SerializeInfo(std::span<const _tagCLIENT_PICTORIAL_INFO_PACKET> packets) {
    for (const auto& packet : packets) Enter(packet.heroId, packet.state);
}

bool PictorialialManager::AddPictorial(uint32_t heroId, uint8_t state) {
    if (!Enter(heroId, state)) return false;
    m_unseen.insert(heroId);
    return LocalSave();
}

// Changes held entries only. Unlike Enter it accepts the state 0, which GetHeroStatus also gives
// for a hero that is not in the book.
void PictorialialManager::UpdatePictorial(uint32_t heroId, uint8_t state) {
    if (uint8_t* held = FindByKey(m_book, heroId)) *held = state;
}

void PictorialialManager::HeroSeed(uint32_t heroId) {
    m_unseen.erase(heroId);
    LocalSave();
}

uint8_t PictorialialManager::GetHeroStatus(uint32_t heroId) const {
    return ValueOrZero(FindByKey(m_book, heroId));
}

// An empty set removes the file, so that viewed entries do not come back at the next load. That
// counts as success even if there was no file.
bool PictorialialManager::LocalSave() const {
    const std::string path = GetArchiveFullPath(GetPictorialialfFileName());
    if (m_unseen.empty()) {
        std::remove(path.c_str());
        return true;
    }
    JsonObject list;
    for (const uint32_t heroId : m_unseen) {
        JsonObject entry;
        entry.addDictInterger("heroid", static_cast<int32_t>(heroId));
        list.addArrayObject(entry);
    }
    JsonObject json;
    json.addDictObject(GetArrKeyName(), list);
    return json.saveToFile(path);
}

// Adds to the unseen set without clearing it, and leaves the book alone. Ids are checked again, as
// the file may list heroes that the book does not take.
void PictorialialManager::LoadLocal() {
    JsonObject json;
    json.loadFromFile(GetArchiveFullPath(GetPictorialialfFileName()));
    for (const Value& entry : json.values()[GetArrKeyName()].array()) {
        const uint32_t heroId = entry["heroid"].toUnsigned();
        if (IsExistInPicExcel(heroId)) m_unseen.insert(heroId);
    }
}

// Role 7 has the key "t7" in the file "7PBname.dat".
std::string PictorialialManager::GetArrKeyName() {
    return "t" + std::to_string(Player::singleton()->GetRoleID());
}

std::string PictorialialManager::GetPictorialialfFileName() {
    return std::to_string(Player::singleton()->GetRoleID()) + "PBname.dat";
}
