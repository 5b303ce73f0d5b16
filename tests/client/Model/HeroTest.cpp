/*
 * Checks the values computed from a hero's table row, level, stars, equipment, added values,
 * statuses and faction skill, and the hints on equipment, stars and advancing that follow from the
 * bag and the recipes. The expected numbers are worked out from the rows that ModelTest adds, so a
 * changed row there changes them here. The builders put a hero into a known state and hand it to
 * the player; CombatValues then reads it, with or without battle buffers and a unit.
 */
#include "Model/Faction/FactionSkillManager.h"
#include "Model/Hero/HeroAdvanceMgr.h"
#include "Model/Protocol/ItemIds.h"
#include "Model/Status/StatusManager.h"
#include "tests/client/Model/ModelTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using Add = eHERO_ADDVAL_TYPE;
using Base = eHERO_BASE_PROPERTY;

// A unit whose line-up raises magic by a tenth.
struct Unit final : BattleUnit {
    Unit(eCampType side, eSceneType kind) : camp(side), scene(kind) {}
    eCampType getObjCamp() const override { return camp; }
    eSceneType GetSceneType() const override { return scene; }
    void GetTeamPassiveSkillEffectValue(eABILITY_TYPE ability, int32_t&, int32_t& share) const override {
        // Shares count in ten-thousandths, so 1000 is a tenth. It is added to what the caller has
        // gathered, not assigned.
        if (ability == eABILITY_TYPE::MagicUp) share += 1000;
    }

    eCampType camp;
    eSceneType scene;
};

// HP, physical and magic attack, physical and magic defence, physical and magic crit.
std::vector<uint32_t> CombatValues(const Hero& hero, const BufferSlots* buffers = nullptr,
                                   const BattleUnit* unit = nullptr) {
    // The order must match the expected lists below. Magic crit is read without buffers or unit,
    // so battle effects cannot reach it here.
    return {hero.GetHP(buffers, unit),
            hero.GetPhyAttack(buffers, unit),
            hero.GetMagAttack(buffers, unit),
            hero.GetPhysicalDefense(buffers, unit),
            hero.GetMagicDefense(buffers, unit),
            hero.GetPhyCritRatio(buffers, unit),
            hero.GetMagCritRatio()};
}

class HeroTest : public ModelTest {
protected:
    // A lifetime of 1500 outlasts one Update(1) of the player but not two.
    static void Attach(uint32_t statusId) { player().GetStatusManager()->AttachStatus(Status(statusId, 1500)); }

    // Force shows how the parts add up: 20 + 2.5 x 30 x 1.25 for two stars gives 113, the added
    // value 7, and the sword at level 3 gives 5 + 3 x 1 = 8, in all 128. HP is then 500 + 18 x 128
    // + 90 + 120 from the robe = 3014. The all-round bonuses of 50 and 4 are not in these values.
    static Hero* EquippedWarrior() {
        Hero* hero = Own(kWarrior, 30);
        hero->SetStarLevel(2);
        hero->SetQuality(2);
        hero->SetItemEquiped(0, kSword);
        hero->SetItemLvl(0, 3);
        hero->SetItemEquiped(1, kRobe);
        hero->SetItemLvl(1, 1);
        hero->SetHeroAddVal(Add::AllBase, 50);
        hero->SetHeroAddVal(Add::Force, 7);
        hero->SetHeroAddVal(Add::HP, 90);
        return hero;
    }

    // With two role statuses, and a faction skill that gives 24 magic at the faction's level.
    static Hero* BlessedMage() {
        Hero* hero = Own(kMage, 60);
        hero->SetStarLevel(3);
        hero->SetQuality(7);
        const uint8_t skillLevels[] = {1, 10, 5, 3, 2};
        for (size_t slot = 0; slot < kSkillSlots; ++slot) hero->SetSkillLevel(slot, skillLevels[slot]);
        Attach(kVigour);
        Attach(kFocus);
        // The row is for level 5 of skill 300. The record below says 8, so the 24 magic appears
        // only if the lookup uses 5 instead.
        AddRow(tables().faction_skill(), 305, {300, 5, FactionSkillManager::kMagicEffect, 24, 0, 0, {}, {}, {}, {}});
        FactionSkillManager::singleton()->UpdateData({1, 100, 5, 1});
        FactionSkillManager::singleton()->UpdateData({3, 300, 8, 1}, 5);
        return hero;
    }

    static Hero* WarriorAtTheLimits() {
        Hero* hero = Own(kWarrior, 10);
        // Each value sits near a 16-bit edge. Physical attack is 94 + 65500 = 65594, which wraps
        // to 58, and physical defence is 19 + 32760 = 32779, which turns negative as a signed
        // number and ends as 0. Magic defence, 32706, just stays below that edge. For HP, 71310 is
        // kept whole, but the status adds only its low 16 bits, 5774, which makes 77084.
        const std::pair<Add, uint32_t> values[] = {
            {Add::HP, 70000},          {Add::PhysicalAttack, 65500}, {Add::PhysicalDefense, 32760},
            {Add::MagicAttack, 65600}, {Add::MagicDefense, 32700},   {Add::PhysicalCrit, 65530},
            {Add::MagicCrit, 65535}};
        for (const auto& [type, value] : values) hero->SetHeroAddVal(type, value);
        Attach(kVigour);
        return hero;
    }
};

TEST_F(HeroTest, GivesTheWorkedOutValuesAndFightPower) {
    // Builders are stored as functions, so each hero is made after the previous row has been
    // cleared. In the plain row force is 20 + 2.5 x 10 = 45 and HP is 500 + 18 x 45 = 1310. The
    // limits row has the same fight power as the plain one, because added values do not count
    // towards it.
    const struct {
        const char* name;
        Hero* (*build)();
        std::vector<uint32_t> values;
        uint32_t fightPower;
    } cases[] = {
        {"plain", [] { return Own(kWarrior, 10); }, {1310, 94, 62, 19, 6, 15, 3}, 179},
        // In single precision 2.1 x 50 stays below 105, and 1.4 x 45 reaches 63.
        {"rounding", [] { return Own(kArcher, 50); }, {2172, 63, 146, 27, 7, 38, 0}, 339},
        {"equipped", EquippedWarrior, {3014, 209, 142, 40, 15, 32, 3}, 490},
        {"statuses and faction skill", BlessedMage, {4352, 411, 894, 35, 42, 51, 15}, 985},
        {"16-bit limits", WarriorAtTheLimits, {77084, 58, 126, 0, 32706, 9, 2}, 179},
        {"no row", [] { return Own(kUnknownHero); }, {0, 1, 1, 0, 100, 100, 100}, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Hero* hero = c.build();
        EXPECT_EQ(CombatValues(*hero), c.values);
        EXPECT_EQ(hero->GetFightPower(), c.fightPower);
        // Without this, statuses would carry over: kFocus from the mage's row would add 35 to the
        // magic attack of the next one.
        player().Release();
    }
}

TEST_F(HeroTest, PassivesAndBuffersActInBattle) {
    Hero* mage = BlessedMage();
    Unit own(eCampType::Own, eSceneType::Arena);
    BufferSlots buffers;
    // The status pointer is set but statusId is still zero, so the slot must be ignored; setting
    // the id further down brings kDread into effect.
    buffers[0].status = tables().Get_RES_STATUS_Data(kDread);  // an emptied slot
    buffers[3].statusId = kDazed;
    buffers[3].status = tables().Get_RES_STATUS_Data(kDazed);

    EXPECT_THAT(CombatValues(*mage, &buffers, &own), ElementsAre(4352, 357, 786, 35, 37, 51, 15));
    EXPECT_EQ(mage->GetDodgeRatio(), 0);
    // The passive gives 7 and kDazed takes half, leaving 3 after the fraction is dropped. Without
    // buffers the passive does not act at all.
    EXPECT_EQ(mage->GetDodgeRatio(&buffers), 3);

    buffers[0].statusId = kDread;
    // kDread takes away 9999, far more than the hero has; the result stops at 0.
    EXPECT_EQ(mage->GetPropertyVal(Base::Force, &buffers), 0);

    const Unit enemy(eCampType::Enemy, eSceneType::Arena);
    // The faction skill belongs to the player's side, so the same hero in the enemy camp gets
    // nothing from it.
    EXPECT_EQ(mage->GetHeroAddVal(Add::Magic, nullptr, &own), 24);
    EXPECT_EQ(mage->GetHeroAddVal(Add::Magic, nullptr, &enemy), 0);

    ASSERT_EQ(mage->GetSelfTeamPassiveSkillList(&own).size(), 1u);
    EXPECT_EQ(mage->GetSelfTeamPassiveSkillList(&own)[0].status->id, kNimble);
    EXPECT_EQ(mage->GetEnemyTeamPassiveSkillList(&own).size(), 1u);
    // Quality 7 is enough for the passive against the enemy team and 6 is not, although its skill
    // level stays the same.
    mage->SetQuality(6);
    EXPECT_TRUE(mage->GetEnemyTeamPassiveSkillList(&own).empty());
}

TEST_F(HeroTest, GrowthDoublesForTheComputersArmiesAndInNewbieBattles) {
    const Hero* hero = Own(kWarrior, 10);
    // Normal growth gives 20 + 25 = 45. Doubling touches the growth and not the base: 20 + 50 =
    // 70.
    const std::pair<Unit, int> cases[] = {{{eCampType::Enemy, eSceneType::Campaign}, 70},
                                          {{eCampType::Enemy, eSceneType::Arena}, 45},
                                          {{eCampType::Own, eSceneType::Campaign}, 45},
                                          {{eCampType::Own, eSceneType::SecondNewbie}, 70}};
    for (const auto& [unit, force] : cases) EXPECT_EQ(hero->GetPropertyVal(Base::Force, nullptr, &unit), force);
}

TEST_F(HeroTest, ATimedStatusExpiresAndTheValuesDropBack) {
    const Hero* hero = Own(kWarrior, 10);
    Attach(kVigour);
    player().Update(1);
    // The status asks for 15000 ten-thousandths but adds no more than the full value, so 1310
    // becomes 2620 and not 3275.
    EXPECT_EQ(hero->GetHP(), 2620u);
    player().Update(1);
    EXPECT_EQ(hero->GetHP(), 1310u);
}

TEST_F(HeroTest, ScreensCountTheAllRoundBonusButNoEquipment) {
    const Hero* hero = EquippedWarrior();
    // 113 comes from the row, level and stars, 7 from the force bonus and 50 from the all-round
    // one. The sword's 8 is left out, and HP is built on the same sum of 170.
    EXPECT_EQ(hero->GetAttributeValue(eHERO_PROPERTY_TYPE::Force), 113 + 7 + 50);
    EXPECT_EQ(hero->GetAttributeValue(eHERO_PROPERTY_TYPE::HP), 500 + 18 * 170 + 90);
    EXPECT_EQ(hero->GetAttributeValue(eHERO_PROPERTY_TYPE::Anger), 1000);

    PropertyChanges changes;
    ASSERT_TRUE(hero->GetPropChangeByItem(changes, 0, kSword));
    // The sword's all-round 4 is spread over the three base properties, so force is 8 + 4 = 12.
    // Physical attack is the sword's own 10 + 3 x 2 = 16 plus 14, which is 1.2 x 12 rounded down.
    EXPECT_THAT(changes, ElementsAre(Pair(Add::Force, 12), Pair(Add::Magic, 4), Pair(Add::Skill, 4),
                                     Pair(Add::PhysicalAttack, 30)));
    EXPECT_FALSE(hero->GetPropChangeByItem(changes, 0, kUnknownItem));
}

TEST_F(HeroTest, HealingGrowsWithAttackLevelAndTreatment) {
    Hero* mage = BlessedMage();
    mage->SetHeroAddVal(Add::Treatment, 2500);
    _tagRES_HERO_SKILL heal{};
    heal.id = kFirstMageSkill + 1;
    heal.damageFactor = 5000;
    heal.healPerLevel = 3;
    EXPECT_EQ(mage->GetHPRestore(heal), 596);  // (894 / 2 + 3 x 10) x 1.25
}

TEST_F(HeroTest, AStoredSkillLevelOfZeroFollowsTheHeroLevel) {
    Hero hero;
    // Slot 1 takes the hero's level whole. Slot 3 takes off 20 once the level is above that, so 25
    // gives 5 but 20 stays 20, and slot 4 takes off 40, so 41 gives 1. Slot 0, hero level 0 and a
    // slot that does not exist give 1.
    const struct {
        uint8_t heroLevel;
        uint32_t slot;
        int expected;
    } cases[] = {{25, 0, 1}, {25, 1, 25}, {25, 3, 5}, {20, 3, 20}, {41, 4, 1}, {0, 2, 1}, {25, 9, 1}};
    for (const auto& c : cases) {
        hero.Create(kMage, c.heroLevel);
        EXPECT_EQ(hero.GetSkillLevelByID(kFirstMageSkill + c.slot), c.expected) << "slot " << c.slot;
    }
}

TEST_F(HeroTest, SlotStatusFollowsBagRecipeAndLevel) {
    using enum eEQUIP_STATUS;
    Hero* hero = Own(kWarrior);
    // Items need level 5, so each slot is read just below and just at that level. The hero is left
    // at level 5, which the HasItemToEquip checks below rely on.
    const auto statuses = [hero](uint32_t slot) {
        hero->SetLevel(4);
        const eEQUIP_STATUS tooLow = hero->GetItemPosStatus(slot);
        hero->SetLevel(5);
        return std::pair(tooLow, hero->GetItemPosStatus(slot));
    };
    EXPECT_THAT(statuses(1), Pair(UnobtainableLevelLow, Unobtainable));
    // No item is set for this slot, so the level makes no difference.
    EXPECT_THAT(statuses(2), Pair(Unobtainable, Unobtainable));

    // Enough for the blade or the hilt, but not for both.
    Give(kOre, 2);
    EXPECT_THAT(statuses(0), Pair(LacksMaterialsLevelLow, LacksMaterials));
    EXPECT_FALSE(player().HasItemToEquip());

    bag().FindItem(kOre)->SetNum(3);
    EXPECT_THAT(statuses(0), Pair(MakeableLevelLow, Makeable));
    EXPECT_TRUE(player().HasItemToEquip());
    EXPECT_TRUE(Hero::SynthesisEnable(kSword, 1));
    // One sword takes three ores in all; two would take six.
    EXPECT_FALSE(Hero::SynthesisEnable(kSword, 2));

    Give(kSword, 1);
    EXPECT_THAT(statuses(0), Pair(OwnedLevelLow, Wearable));
    hero->SetItemEquiped(0, kSword);
    // The sword's slot is filled and the robe can be neither found nor made, so nothing is left to
    // put on.
    EXPECT_FALSE(player().HasItemToEquip());
}

TEST_F(HeroTest, ChipRecipesCountAndCircularRecipesFail) {
    _tagRES_ITEM_TYPE item{};
    item.id = 1000010;
    item.makeKind = 2;
    item.chipId = kOre;
    item.chipCount = 10;
    AddRow(tables().items(), item.id, item);
    Give(kOre, 29);
    // Each piece takes 10 chips, so 29 make two and leave 9 over.
    EXPECT_TRUE(Hero::SynthesisEnable(item.id, 2));
    EXPECT_FALSE(Hero::SynthesisEnable(item.id, 3));

    // The item becomes its own material. The check has to end and say no instead of descending for
    // ever.
    item.id = item.materialIds[0] = 1000011;
    item.makeKind = 1;
    AddRow(tables().items(), item.id, item);
    EXPECT_FALSE(Hero::SynthesisEnable(item.id, 1));
}

TEST_F(HeroTest, RedPointsForStarsAndAdvances) {
    Hero* hero = Own(kWarrior);
    _tagRES_ITEM_TYPE soul{};
    soul.id = ItemId::SoulOf(kWarrior);
    AddRow(tables().items(), soul.id, soul);
    // The second star costs 20 souls. Nineteen would pass if the price were read from the first
    // star's row, which asks for 10.
    Give(soul.id, 19);
    EXPECT_FALSE(player().HasHeroCanAddStar());
    Give(soul.id, 1);
    EXPECT_TRUE(player().HasHeroCanAddStar());

    // Checked before each slot is filled, so one empty slot is enough to hold the advance back.
    // The robe goes into slots it is not meant for, since being filled is what counts.
    for (uint32_t slot = 0; slot < kEquipSlots; ++slot) {
        EXPECT_FALSE(player().HasHeroCanAdvance());
        hero->SetItemEquiped(slot, kRobe);
    }
    EXPECT_TRUE(player().HasHeroCanAdvance());
    hero->SetQuality(HeroAdvanceMgr::MaxAdvQuality());
    EXPECT_FALSE(player().HasHeroCanAdvance());
}

// The sanitizers and the time limit are the checks here.
TEST_F(HeroTest, AnyRecordCanBeComputed) {
    // As integers these bytes give all ones, large positive and large negative numbers. The id is
    // set back to a known hero, so that the calculations run on a real row instead of stopping at
    // a missing one.
    for (const int filling : {0xFF, 0x7F, 0x80}) {
        _tagSERVER_HERO_INFO record;
        std::memset(static_cast<void*>(&record), filling, sizeof record);
        record.id = kMage;
        Hero hero, copy;
        hero.SerializeInfo(record);
        // Slot 200 does not exist; the call must leave memory outside the skill levels alone.
        hero.SetSkillLevel(200, 9);
        const BufferSlots buffers;
        const Unit unit(eCampType::Enemy, eSceneType::Campaign);
        CombatValues(hero, &buffers, &unit);
        hero.GetFightPower();
        copy.SerializeInfo(&hero);
        EXPECT_EQ(static_cast<uint32_t>(copy.GetNwkHP()), hero.GetHP());
    }
}

TEST(HeroNames, QualityFramesCountWithinTheirColour) {
    // The colours hold 1, 2, 3, 4 and 5 qualities: green starts at 2, blue at 4, purple at 7 and
    // yellow at 11, so 10 is the fourth purple. Past 15 the name falls back to gray.
    const std::pair<uint32_t, std::string> cases[] = {{1, "gray"},      {3, "green_2"},   {4, "blue_1"},
                                                      {10, "purple_4"}, {15, "yellow_5"}, {16, "gray"}};
    for (const auto& [quality, frame] : cases)
        EXPECT_EQ(Hero::GetQualityFrameName(quality), "n_bg_herohead_" + frame + ".png");
}

}  // namespace
