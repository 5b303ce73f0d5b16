/*
 * Builds the small world the model tests share: a few heroes, stars, skills, statuses and items in
 * the tables, and a logged-in player. The constructor drops old tables, fills new ones and then
 * logs in; the destructor takes it all down again, so tests may alter rows freely. Own and its
 * helpers turn an id and a level into a hero that the player holds.
 */
#include "tests/client/Model/ModelTest.h"

namespace {

template <class Record, class Fill>
Record Row(Fill fill) {
    // Value-initialised, so fields that the filler does not set are zero.
    Record row{};
    fill(row);
    return row;
}

_tagRES_STATUS::Effect Effect(eABILITY_TYPE ability, eRES_DATA_TYPE type, float value, float perLevel = 0) {
    // The table keeps an effect as four floats, so both enumerators are stored as numbers.
    return {static_cast<float>(ability), static_cast<float>(type), value, perLevel};
}

_tagRES_ITEM_TYPE::Attribute Attribute(eHERO_ADDVAL_TYPE type, uint32_t value, uint32_t perLevel) {
    return {static_cast<uint32_t>(type), value, perLevel};
}

}  // namespace

ModelTest::ModelTest() {
    Files::instance().setContentDirectory(m_saves.path());
    Files::instance().setWritableDirectory(m_saves.path());
    setLogThreshold(LogLevel::Warning);
    // Must come before the first AddRow, as it throws away the tables of whichever test ran
    // earlier.
    ParserManager::cleanupSingleton();

    // clang-format off
    const _tagRES_HERO heroes[] = {
        // id, name, main, cooldown, reach, hp, attacks, defences, crits, restores, base, growth, skills, power
        {kWarrior, "Warrior", 1, 0, 200, 500, 40, 10, 8, 4,  5,  3, 30, 100, {20, 10, 12}, {25000, 12000, 15000}, {},                             100, 7, {}, {}, {}},
        {kArcher,  "Archer",  3, 0, 401, 300,  0,  5, 2, 2, 20,  0,  0,   0, { 0,  9, 45}, {21000, 10000,     0}, {},                              80, 5, {}, {}, {}},
        {kMage,    "Mage",    2, 0, 201, 250, 12, 60, 1, 9,  0, 15,  0,   0, { 8, 30, 11}, {11000, 31000, 13000}, {1030, 1031, 1032, 1033, 1034},  90, 6, {}, {}, {}},
    };
    // clang-format on
    for (const auto& hero : heroes) AddRow(tables().hero(), hero.id, hero);
    // The third value scales growth in ten-thousandths: at two stars the warrior's 2.5 force a
    // level becomes 3.125. The second is the number of souls the star costs.
    for (const _tagRES_HERO_ADDSTAR star :
         {_tagRES_HERO_ADDSTAR{1, 10, 10000, 0}, {2, 20, 12500, 0}, {3, 50, 15000, 0}})
        AddRow(tables().hero_stars(), star.stars, star);
    // The key is the hero's id plus the quality, here 1. Slots after the first two have no item.
    AddRow(tables().hero_equips(), kWarrior + 1, {kWarrior, 1, 0, {}, {kSword, kRobe}});
    AddRow(tables().player(), 1, {1, 0, kStaminaCap, 0, 10, 0, {}});
    AddRow(tables().player(), 2, {2, 0, kStaminaCap + 5, 0, 11, 0, {}});

    // The skills in the mage's slots 2 to 4 are passives, each pointing at the next status id from
    // kInsight on. Those ids must have rows among the statuses below.
    for (uint32_t i = 0; i < 3; ++i) {
        AddRow(tables().skill_base(), kFirstMageSkill + 2 + i, Row<_tagRES_HERO_SKILL>([i](auto& skill) {
                   skill.attackType = 11 + i;
                   skill.targetStatusId = kInsight + i;
               }));
    }

    using enum eABILITY_TYPE;
    using enum eRES_DATA_TYPE;
    const auto addStatus = [](uint32_t id, std::initializer_list<_tagRES_STATUS::Effect> effects) {
        AddRow(tables().status_base(), id, Row<_tagRES_STATUS>([&](auto& status) {
                   status.id = id;
                   // The copy does not check the length, so the list may not be longer than the
                   // effects array.
                   std::ranges::copy(effects, status.effects);
               }));
    };
    addStatus(kInsight, {Effect(MagicUp, Flat, 10, 2)});
    addStatus(kNimble, {Effect(DodgeUp, Flat, 7)});
    addStatus(kDread, {Effect(ForceDown, Flat, 9999)});
    addStatus(kDazed, {Effect(MagicDown, Flat, 5), Effect(MagicDown, PerTenThousand, 2500),
                       Effect(DodgeDown, PerTenThousand, 5000)});
    addStatus(kVigour, {Effect(HPUp, PerTenThousand, 15000)});
    addStatus(kFocus, {Effect(MagicAttackUp, Flat, 35)});

    // A sword is made of a blade and a hilt, a blade of two ores and a hilt of one.
    using Add = eHERO_ADDVAL_TYPE;
    const auto addItem = [](uint32_t id, std::initializer_list<uint32_t> materials, uint32_t power,
                            std::initializer_list<_tagRES_ITEM_TYPE::Attribute> attributes) {
        AddRow(tables().items(), id, Row<_tagRES_ITEM_TYPE>([&](auto& item) {
                   item.id = id;
                   item.requiredLevel = 5;
                   // Becomes 1 for an item with materials and 0 for one without, which marks it as
                   // not makeable.
                   item.makeKind = materials.size() != 0;
                   std::ranges::copy(materials, item.materialIds);
                   std::ranges::copy(attributes, item.attributes);
                   item.fightPower = power;
                   item.fightPowerPerLevel = 5;
               }));
    };
    addItem(kSword, {kBlade, kHilt}, 30,
            {Attribute(Add::PhysicalAttack, 10, 2), Attribute(Add::Force, 5, 1), Attribute(Add::AllBase, 4, 0)});
    addItem(kRobe, {}, 20, {Attribute(Add::HP, 100, 20), Attribute(Add::MagicDefense, 6, 0)});
    addItem(kBlade, {kOre, kOre}, 0, {});
    addItem(kHilt, {kOre}, 0, {});
    addItem(kOre, {}, 0, {});

    LogIn(kRoleId);
}

ModelTest::~ModelTest() {
    // The order matters: the player lets go of its heroes, the pool releases what is still
    // pending, and the tables go last, after whatever might still read them.
    player().Release();
    drainPool();
    ParserManager::cleanupSingleton();
}

void ModelTest::AddMessage(uint32_t id, const char* text) {
    AddRow(tables().messageinfo(), id, {id, text});
}

void ModelTest::LogIn(uint32_t roleId) {
    // The identity goes in before the details, which set the role to level 1.
    player().SerializeCharacterPart({roleId, "Tester"});
    _tagCLIENT_PLAYER_INFO_PACKET role;
    role.level = 1;
    player().SerializeInfo(role);
}

_tagSERVER_HERO_INFO ModelTest::RecordOf(uint32_t heroId, uint8_t level) {
    _tagSERVER_HERO_INFO record;
    record.id = heroId;
    record.level = level;
    record.quality = 1;
    record.nwkHP = -1;
    // A stored 0 would make the level follow the hero's level, so tests that want a fixed level
    // start from 1.
    for (size_t slot = 0; slot < kSkillSlots; ++slot) record.skillLevels.set(slot, 1);
    return record;
}

Hero* ModelTest::Own(uint32_t heroId, uint8_t level) {
    const auto hero = makeRef<Hero>();
    hero->SerializeInfo(ConvertHeroRecord<_tagCLIENT_HERO_PACKET>(RecordOf(heroId, level)));
    player().AddHero(hero);
    // The local reference ends here and the player's keeps the hero alive, so the pointer must not
    // be used after the player's Release.
    return hero;
}

void ModelTest::CutInHalf(const std::string& saveFile) const {
    // Imitates a save that was cut short. Half is rounded down, and both calls throw if the file
    // does not exist, so it has to be written first.
    std::filesystem::resize_file(SaveFile(saveFile), std::filesystem::file_size(SaveFile(saveFile)) / 2);
}
