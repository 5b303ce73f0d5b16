#pragma once

#include <gmock/gmock.h>

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleRecords.h"
#include "Services/Files.h"
#include "tests/support/Paths.h"

// A level-1 role in a small game of the test's own, with a fresh folder for its save files.
class ModelTest : public testing::Test {
protected:
    enum : uint32_t { kRoleId = 77, kStaminaCap = 60 };
    // A front-row force hero, a back-row skill hero and a middle-row magic hero with three passive skills.
    enum : uint32_t { kWarrior = 101000, kArcher = 102000, kMage = 103000, kUnknownHero = 999000 };
    enum : uint32_t {
        kSword = 1000001,
        kRobe = 1000002,
        kBlade = 1000003,
        kHilt = 1000004,
        kOre = 2000001,
        kUnknownItem = 2999999
    };
    enum : uint32_t { kInsight = 501, kNimble = 502, kDread = 503, kDazed = 504, kVigour = 505, kFocus = 506 };
    static constexpr uint32_t kFirstMageSkill = 1030;

    ModelTest();
    ~ModelTest() override;

    static Player& player() { return *Player::singleton(); }
    static ItemManager& bag() { return *player().GetItemManager(); }
    static const ParserManager& tables() { return *ParserManager::singleton(); }

    template <class Record>
    static void AddRow(const Parser<Record>& table, uint32_t key, const Record& row) {
        const_cast<Parser<Record>&>(table).Add(key, row);
    }
    static void AddMessage(uint32_t id, const char* text);

    static void LogIn(uint32_t roleId);
    // Of quality 1, with every skill at level 1.
    static _tagSERVER_HERO_INFO RecordOf(uint32_t heroId, uint8_t level = 1);
    static Hero* Own(uint32_t heroId, uint8_t level = 1);
    static void Give(uint32_t itemId, uint16_t count) { bag().AddItem(Item({itemId, count, 0})); }

    std::filesystem::path SaveFile(const std::string& name) const { return m_saves.path() / name; }
    void CutInHalf(const std::string& saveFile) const;

private:
    const testing_support::TempDirectory m_saves;
};
