#pragma once

#include <map>
#include <set>

#include "Model/Protocol/HeroRecords.h"

// The hero collection book: a state for each hero the player has met, and the entries not viewed yet.
class PictorialialManager {
public:
    // No table lists the book's heroes, so it stays empty.
    static bool IsExistInPicExcel(uint32_t /*heroId*/) { return false; }

    void Release() { *this = {}; }

    // A hero that is already in the book keeps its state.
    void SerializeInfo(std::span<const _tagCLIENT_PICTORIAL_INFO_PACKET> packets);
    // Whether the entry was taken and saved as new.
    bool AddPictorial(uint32_t heroId, uint8_t state);
    void UpdatePictorial(uint32_t heroId, uint8_t state);
    // The entry has been viewed.
    void HeroSeed(uint32_t heroId);

    uint8_t GetHeroStatus(uint32_t heroId) const;
    bool IsHaveNew(uint32_t heroId) const { return m_unseen.contains(heroId); }
    size_t GetAllHeroNum(bool all) const { return all ? m_book.size() : 0; }

    // The file lists the unseen entries, and does not exist while there are none.
    bool LocalSave() const;
    void LoadLocal();
    static std::string GetArrKeyName();
    static std::string GetPictorialialfFileName();

private:
    bool Enter(uint32_t heroId, uint8_t state);

    std::map<uint32_t, uint8_t> m_book;
    std::set<uint32_t> m_unseen;
};
