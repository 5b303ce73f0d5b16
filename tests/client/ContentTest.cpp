// The sample game hangs together: whatever a row of the packed tables names exists.

#include "Common/Global.h"
#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Item/Item.h"
#include "Model/Protocol/ItemIds.h"
#include "Render/Picture.h"
#include "Services/Files.h"
#include "Skeleton/SkeletonData.h"
#include "View/Widgets/SpecialEffect.h"
#include "Widgets/Layouts.h"
#include "tests/support/StageTest.h"

#include <charconv>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using namespace engine;
using testing::IsEmpty;

namespace {

// Outfit rows are keyed by hero id plus quality, so hero 212000 needs rows 212001 to 212010.
constexpr uint32_t kMaxQuality = 10;
// From this attackType on, a skill needs no client_skill row and no movement of its own.
constexpr uint32_t kFirstPassiveType = 11;
// Aim types run from 1 to this number, and at least one skill has to use each of them.
constexpr uint32_t kAimTypes = 22;
// Abilities run from 1 to this number. A status effect or a bond between heroes counts as a use.
constexpr uint32_t kAbilities = 71;

std::string Named(const char* prefix, uint32_t id, const char* suffix) {
    return prefix + std::to_string(id) + suffix;
}

// A widget tag that a source file names, and where.
struct NamedTag {
    std::string name;
    int value;
    size_t line;
};

// Marks the tags of nodes that the code makes itself: in a comment on an enumerator's line, or on the line above an
// enum for all of it.
constexpr std::string_view kMadeInCode = "made in code";

// A file that cannot be opened reads as empty text, so to the callers it looks like one without
// tags or layouts.
std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Returns a view into the text it is given, so that text must outlive the result. Spaces and tabs
// alone are cut.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must leave here, since substr throws when its start is npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Looks for the phrase after the first "//" only, so the same words in code or in a string before
// it do not count.
bool SaysMadeInCode(std::string_view line) {
    const auto comment = line.find("//");
    return comment != std::string_view::npos && line.find(kMadeInCode, comment) != std::string_view::npos;
}

// The enumerators of the enums at the top level of a file whose names end in "Tag", as widget tags are written
// beside their screen, less those made in code. A value that is not a plain number is unreadable.
std::vector<NamedTag> EnumeratedTags(const std::string& text, std::vector<std::string>& unreadable) {
    // The match is tied to the start of the line and needs the brace on that same line. "enum
    // class ShopTag : int {" matches up to and including the brace; an indented enum or one named
    // "ShopTags" does not.
    static const std::regex kOpening(R"(^enum (class )?\w*Tag\b[^{]*\{)");
    std::vector<NamedTag> tags;
    std::istringstream lines(text);
    std::string line;
    std::string previous;
    bool inside = false;
    bool wholeEnumInCode = false;
    int next = 0;
    // The step of the loop also runs on continue, so previous holds the line above even when that
    // line was skipped. Line numbers start at 1, as editors show them.
    for (size_t number = 1; std::getline(lines, line); ++number, previous = line) {
        std::smatch opening;
        // The plain prefix test comes first and spares most lines the regex.
        if (!inside && line.starts_with("enum ") && std::regex_search(line, opening, kOpening)) {
            inside = true;
            wholeEnumInCode = SaysMadeInCode(previous);
            next = 0;
        } else if (!inside) {
            continue;
        }
        const bool lineInCode = wholeEnumInCode || SaysMadeInCode(line);
        std::string_view body(line);
        body = body.substr(0, body.find("//"));
        // On the opening line everything through the brace goes, or the enum's own name would be
        // read as an enumerator. On later lines no search has run, so opening is not ready and the
        // body stays whole.
        if (opening.ready() && !opening.empty()) body.remove_prefix(static_cast<size_t>(opening.length()));
        // The body is cut at the brace but still read below, so an enum written on one line yields
        // all its enumerators.
        if (const auto end = body.find('}'); end != std::string_view::npos) {
            body = body.substr(0, end);
            inside = false;
        }
        // Takes one item per comma and counts as the compiler does: "kA = 5, kB, kC = 9" gives 5,
        // 6 and 9.
        while (!body.empty()) {
            const auto comma = body.find(',');
            const std::string_view item = Trimmed(body.substr(0, comma));
            body = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
            // Blank lines and the gap after a trailing comma give empty items, which must not move
            // next on.
            if (item.empty()) continue;
            const auto equals = item.find('=');
            const std::string_view name = Trimmed(item.substr(0, equals));
            if (equals != std::string_view::npos) {
                const std::string_view value = Trimmed(item.substr(equals + 1));
                // The number goes straight into next, from where the enumerators after it count
                // on. The whole text has to be used up: "kBase + 1" fails at once, and "0x10"
                // stops at the x, so both are reported as unreadable.
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), next);
                if (error != std::errc() || end != value.data() + value.size()) {
                    unreadable.push_back(std::string(name) + " = " + std::string(value));
                    continue;
                }
            }
            // A tag made in code is left out of the result but still uses up its value, or those
            // after it would be one too low.
            if (!lineInCode) tags.push_back({std::string(name), next, number});
            ++next;
        }
    }
    return tags;
}

// The layouts that a file and its header or source beside it name: "Name.json" anywhere, and the layout named after
// a screen whose traits give no other.
std::set<std::string> NamedLayouts(std::string_view text) {
    // isalnum is undefined for negative values, which a plain char may hold for bytes above 127,
    // hence the cast.
    const auto isWordCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> layouts;
    // Walks back from each ".json" over word characters to find where the name starts:
    // "ui/Login_1.json" gives "Login_1.json", because the slash ends the walk.
    for (auto dot = text.find(".json"); dot != std::string_view::npos; dot = text.find(".json", dot + 1)) {
        auto first = dot;
        while (first > 0 && isWordCharacter(text[first - 1])) --first;
        // Needs at least one character before the dot and no word character after the five of
        // ".json", so a bare ".json" and "a.jsonx" are passed over.
        if (first < dot && (dot + 5 == text.size() || !isWordCharacter(text[dot + 5])))
            layouts.insert(std::string(text.substr(first, dot + 5 - first)));
    }
    // The traits may stand on the next line: "Screen(\n    {.name = ...".
    for (const std::string_view opening : {"Screen(", "Icon("}) {
        // The opening is found inside longer words too, so a class whose name ends in "Screen"
        // counts as well.
        for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at + 1)) {
            const auto brace = text.find_first_not_of(" \n", at + opening.size());
            if (brace == std::string_view::npos || text[brace] != '{') continue;
            // The traits reach to the first closing brace. Without one the length is huge, and
            // substr cuts it to the end of the text.
            const std::string_view traits = text.substr(at, text.find('}', at) - at);
            constexpr std::string_view kName = ".name = \"";
            const auto name = traits.find(kName);
            // Traits that give a layout are left to the loop above, which picks up a literal file
            // name. Otherwise {.name = "Shop"} stands for "Shop.json".
            if (traits.find(".layout") != std::string_view::npos || name == std::string_view::npos) continue;
            const auto first = name + kName.size();
            layouts.insert(std::string(traits.substr(first, traits.find('"', first) - first)) + ".json");
        }
    }
    return layouts;
}

// Goes down the whole tree and includes the root's own tag. A tag that occurs twice is kept once,
// as only its presence matters.
void CollectTags(const Widget& widget, std::set<int>& tags) {
    tags.insert(widget.getTag());
    for (const Widget* child : widget.getChildWidgets()) CollectTags(*child, tags);
}

// Each check passes over 0 and the empty text, which stand for "none".
class SampleContent : public testing_support::StageTest {
protected:
    // Bound when the fixture is built, so a test must not clean up the ParserManager singleton and
    // then go on using it.
    const TableSet& m_tables = *ParserManager::singleton();

    template <typename Record>
    void ExpectRow(const Parser<Record>& table, uint32_t key) const {
        EXPECT_TRUE(key == 0 || table.FindData(key)) << "no row " << key;
    }
    void ExpectItem(uint32_t id) const {
        // Drops and materials may name heroes as well as items, so the id itself decides which
        // table has to hold it.
        ItemId::IsHero(id) ? ExpectRow(m_tables.hero(), id) : ExpectRow(m_tables.items(), id);
    }
    static void ExpectFile(const std::string& name) {
        EXPECT_TRUE(name.empty() || Files::instance().exists(name)) << name;
    }
    static void ExpectFrame(const char* sheet, const std::string& name) {
        // The frame is asked for by name alone, so its sheet has to be loaded first. A failed
        // ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(SpriteSheets::instance().load(sheet));
        EXPECT_TRUE(SpriteSheets::instance().frame(name)) << name;
    }
    void ExpectMovement(const std::string& skeleton, const std::string& movement = "Animation1") {
        if (skeleton.empty()) return;
        // The reference points into the cache, so a skeleton is read once for all its movements.
        // One that cannot be read stays null there, is tried again at the next call and fails each
        // time.
        auto& data = m_skeletons[skeleton];
        if (!data) data = SkeletonData::read(skeleton + ".ExportJson");
        EXPECT_TRUE(data && data->findMovement(movement)) << skeleton << " " << movement;
    }
    // Fails a test during which an error was logged, even if all its own expectations held.
    void TearDown() override { EXPECT_THAT(m_log.errors, IsEmpty()); }

    // Material -> how many one piece takes.
    static std::map<uint32_t, uint32_t> Recipe(const _tagRES_ITEM_TYPE& item) {
        // With makeKind 1 each slot is one piece, so slots 5, 5, 7, 0 give two of 5 and one of 7.
        std::map<uint32_t, uint32_t> recipe;
        for (uint32_t material : item.materialIds) {
            if (item.makeKind == 1 && material != 0) ++recipe[material];
        }
        // With makeKind 2 the recipe is a number of pieces of a single chip. For other kinds the
        // map stays empty, which means that the item cannot be made.
        if (item.makeKind == 2) recipe[item.chipId] = item.chipCount;
        return recipe;
    }

    // What repeatable stages drop, and whatever can be made from that. A cycle of recipes never gets in.
    std::set<uint32_t> Obtainable() const {
        std::set<uint32_t> items;
        for (const auto& stage : m_tables.battle()) {
            // Drops are taken from the third wave alone; a stage without one, or without starStage
            // set, adds nothing.
            const auto* lastWave = m_tables.fights().FindData(stage.fightIds[2]);
            if (!stage.starStage || !lastWave) continue;
            for (const auto& drop : lastWave->drops) {
                if (drop.chance > 0) items.insert(drop.itemId);
            }
        }
        // Amounts play no part, because a repeatable stage can supply any number. The set is
        // captured by reference, so items added during a pass count at once.
        const auto atHand = [&](const auto& material) { return items.contains(material.first); };
        // Passes go on until one adds nothing. If 1 drops, 2 is made from 1, and 3 from 2 but
        // listed before it, the first pass adds 2, the second 3, and the third ends the loop.
        for (size_t before = 0; before != items.size();) {
            before = items.size();
            for (const auto& item : m_tables.items()) {
                const auto recipe = Recipe(item);
                // all_of is true for an empty range, so without the first test every item that has
                // no recipe would count as obtainable.
                if (!recipe.empty() && std::all_of(recipe.begin(), recipe.end(), atHand)) items.insert(item.id);
            }
        }
        return items;
    }

private:
    // Skeletons by name without extension. Each test gets a new fixture, so the cache lasts for
    // one test.
    std::map<std::string, std::shared_ptr<const SkeletonData>> m_skeletons;
};

// Follows each hero to its head, voices, skeleton, sounds and skills, and then checks the tables
// that refer to heroes by id.
TEST_F(SampleContent, EveryFigureCanBeShownAndCanFight) {
    // Without a lower bound an empty table would pass, as the loop would have nothing to check.
    ASSERT_GE(m_tables.hero().Size(), 16u);
    for (const auto& hero : m_tables.hero()) {
        SCOPED_TRACE(hero.name.c_str());
        ExpectFrame("Head.plist", Named("head_", hero.id, ".png"));
        ExpectRow(m_tables.wuxing_hero(), hero.id);
        // Voices are numbered by the hero id without its last three digits: 212000 needs
        // "voice_212_run.mp3".
        for (const char* call : {"_run.mp3", "_ready.mp3", "_skill.mp3"})
            ExpectFile(Named("voice_", hero.id / 1000, call));

        const auto* body = m_tables.hero_animation().FindData(hero.id);
        // Has to be an ASSERT, since body is dereferenced from here on.
        ASSERT_TRUE(body && !body->skeleton.empty());
        for (const char* movement : {"stand", "run", "hit", "dead", "victory"})
            ExpectMovement(body->skeleton, movement);
        ExpectFile(body->deathSound);
        ExpectFile(body->reviveSound);

        // The first two skill slots must be filled; later ones may hold 0, which the loop skips.
        EXPECT_TRUE(hero.skillIds[0] && hero.skillIds[1]);
        for (uint32_t id : hero.skillIds) {
            if (id == 0) continue;
            const auto* skill = m_tables.skill_base().FindData(id);
            ASSERT_TRUE(skill) << id;
            if (skill->attackType >= kFirstPassiveType) continue;
            const auto* look = m_tables.client_skill().FindData(id);
            ASSERT_TRUE(look) << id;
            // The skill's action has to be a movement of this hero's own skeleton, so one skill
            // shared by two heroes is checked against both.
            ExpectMovement(body->skeleton, look->action);
        }
    }
    for (uint32_t quality = 1; quality <= 15; ++quality)
        ExpectFile(Hero::GetQualityFrameName(static_cast<eHERO_QUALITY>(quality)));
    // Bonds and player heads must name heroes that can be summoned, while the newbie battle and
    // the loading screen may show any row of the hero table.
    for (const auto& bond : m_tables.groupskill()) {
        for (uint32_t id : bond.heroIds) ExpectRow(m_tables.summonlist(), id);
    }
    for (const auto& row : m_tables.player_heads()) ExpectRow(m_tables.summonlist(), row.headCode);
    for (const auto& row : m_tables.newbie_battle()) ExpectRow(m_tables.hero(), row.heroId);
    for (const auto& row : m_tables.loading()) ExpectRow(m_tables.hero(), row.heroId);
}

// Works in both directions: whatever a skill refers to must exist, and every aim type and ability
// in range must be used somewhere in the sample.
TEST_F(SampleContent, SkillsResolveAndUseEveryAimAndAbility) {
    std::set<uint32_t> aims;
    // Kept as floats to match the effects. Whole numbers this small are exact in a float, so
    // looking them up by equality works.
    std::set<float> abilities;
    for (const auto& skill : m_tables.skill_base()) {
        SCOPED_TRACE(skill.id);
        ExpectFile(Named("skill_", skill.icon, ".png"));
        aims.insert(skill.aimType);
        for (uint32_t id : {skill.selfStatusId, skill.targetStatusId}) {
            if (id == 0) continue;
            const auto* status = m_tables.status_base().FindData(id);
            ASSERT_TRUE(status) << id;
            ExpectMovement(status->effectObject);
            for (const auto& effect : status->effects) abilities.insert(effect.ability);
        }
        // A replay rolls this one afresh, and would drift if it could fail.
        EXPECT_TRUE(skill.selfStatusId == 0 || skill.selfStatusChance == kTableUnit);
    }
    for (const auto& look : m_tables.client_skill()) {
        for (const auto& effect : {look.bulletEffect, look.areaEffect, look.groundEffect, look.hitEffect})
            ExpectMovement(effect);
        ExpectFile(look.sound);
        ExpectFile(look.hitSound);
    }
    for (const auto& effect : m_tables.effects()) ExpectMovement(effect.name);
    for (const auto& bond : m_tables.groupskill()) abilities.insert(static_cast<float>(bond.ability));
    for (uint32_t aim = 1; aim <= kAimTypes; ++aim) EXPECT_TRUE(aims.contains(aim)) << "aim " << aim;
    for (uint32_t ability = 1; ability <= kAbilities; ++ability) {
        EXPECT_TRUE(abilities.contains(static_cast<float>(ability))) << "ability " << ability;
    }
}

TEST_F(SampleContent, ItemsHavePicturesAndTheMakeListMatchesTheRecipes) {
    // Item to material to count, the inner map having the same form as a Recipe so that the two
    // compare directly.
    std::map<uint32_t, std::map<uint32_t, uint32_t>> listed;
    for (const auto& row : m_tables.makelist()) listed[row.itemId][row.materialId] = row.materialCount;
    for (const auto& item : m_tables.items()) {
        SCOPED_TRACE(item.id);
        ExpectFrame("Item.plist", Named("item_", item.id, ".png"));
        ExpectFrame("Item.plist", Named("item_", item.id, "_30.png"));
        ExpectFile(Item::GetQualityFrameName(item.id));
        // For an item without rows in the make list, the lookup creates an empty map, which equals
        // the empty recipe of an item that cannot be made.
        EXPECT_EQ(listed[item.id], Recipe(item));
        for (const auto& [material, count] : Recipe(item)) ExpectItem(material);
        if (item.makeKind != 0) ExpectRow(m_tables.makecost(), item.quality);
        // A group's rows are numbered from one above the group: dropGroup 500 needs row 501.
        if (item.dropGroup != 0) ExpectRow(m_tables.drop_group(), item.dropGroup + 1);
    }
    for (const auto& entry : m_tables.drop_group()) ExpectItem(entry.itemId);
}

// Ties the campaign's drops to the summon list: the souls and every outfit piece up to kMaxQuality
// have to be in what Obtainable returns.
TEST_F(SampleContent, TheCampaignYieldsEveryHeroAndAllThatItWears) {
    const std::set<uint32_t> obtainable = Obtainable();
    ASSERT_GE(m_tables.summonlist().Size(), 16u);
    for (const auto& summon : m_tables.summonlist()) {
        SCOPED_TRACE(summon.heroId);
        ExpectRow(m_tables.hero(), summon.heroId);
        ExpectFile(Named("card_", summon.heroId, ".png"));
        EXPECT_TRUE(obtainable.contains(ItemId::SoulOf(summon.heroId)));
        for (uint32_t quality = 1; quality <= kMaxQuality; ++quality) {
            // The row is dereferenced in the loop below, so a missing outfit ends the test here.
            const auto* outfit = m_tables.hero_equips().FindData(summon.heroId + quality);
            ASSERT_TRUE(outfit) << quality;
            for (uint32_t id : outfit->itemIds) EXPECT_TRUE(ItemId::IsEquipment(id) && obtainable.contains(id)) << id;
        }
    }
}

TEST_F(SampleContent, StagesLinkUpAndTheirWavesResolve) {
    for (const auto& stage : m_tables.battle()) {
        SCOPED_TRACE(stage.id);
        ExpectRow(m_tables.battle(), stage.previousId);
        if (stage.nextId != 0) {
            const auto* next = m_tables.battle().FindData(stage.nextId);
            // Forwards the link must be mutual and lead to an enabled stage. Backwards a row is
            // enough, so several stages may name the same previous one.
            EXPECT_TRUE(next && next->enabled && next->previousId == stage.id);
        }
        // Tested before the suffix is added, because ".png" alone is no longer empty and
        // ExpectFile would look for it.
        if (!stage.image.empty()) ExpectFile(stage.image + ".png");
        // An enabled stage needs at least its first wave; the other slots may be 0.
        EXPECT_TRUE(!stage.enabled || stage.fightIds[0] != 0);
        for (uint32_t id : stage.fightIds) ExpectRow(m_tables.fights(), id);
    }
    for (const auto& wave : m_tables.fights()) {
        SCOPED_TRACE(wave.id);
        ExpectFile(Named("map_", wave.map, ".jpg"));
        for (uint32_t id : wave.enemyIds) ExpectRow(m_tables.hero(), id);
        // A boss, where there is one, has to be the enemy in the fifth place, index 4.
        EXPECT_TRUE(wave.bossId == 0 || wave.bossId == wave.enemyIds[4]);
        for (const auto& drop : wave.drops) ExpectItem(drop.itemId);
    }
    for (const auto& line : m_tables.dialogmessage()) {
        ExpectRow(m_tables.battle(), line.stageId);
        ExpectFile(line.headImage);
    }
}

// The guide relies on one particular piece, so the first drop of that wave must be certain, belong
// to the guide hero's outfit and be wearable at level 1.
TEST_F(SampleContent, TheFirstStageAlwaysDropsWhatTheGuideEquips) {
    constexpr uint32_t kGuideHero = 212000;
    constexpr uint32_t kLastWaveOfFirstStage = 101013;
    const auto& drop = m_tables.fights().FindData(kLastWaveOfFirstStage)->drops[0];
    EXPECT_EQ(drop.chance, uint32_t{kTableUnit});
    // Row 212001 is the outfit of hero 212000 at quality 1.
    EXPECT_THAT(m_tables.hero_equips().FindData(kGuideHero + 1)->itemIds, testing::Contains(drop.itemId));
    EXPECT_EQ(m_tables.items().FindData(drop.itemId)->requiredLevel, 1u);
}

TEST_F(SampleContent, TheStockEffectsFontsAndStartingPicturesAreThere) {
    // Types 0 to 70 are 71 values, of which 63 must have a name. Types without one are skipped, so
    // only this count shows that a name was lost.
    constexpr int kKnownEffects = 63;
    int known = 0;
    for (int type = 0; type <= 70; ++type) {
        const auto name = ViewSpecialEffect::GetSpecialName(static_cast<SpecialEffect>(type));
        if (!name) continue;
        ++known;
        ExpectMovement(name->file, name->animation);
    }
    EXPECT_EQ(known, kKnownEffects);

    // Relies on the font values being consecutive between these two enumerators.
    for (int font = kFontRound18; font <= kFontPlayful100; ++font)
        ExpectFile(GNFontBMPName(static_cast<NumberFont>(font)));
    for (const char* file : {"bg_logo2.png", "n_logo.png", "n_logo_ivra.png", "anzhi_logo.jpg", "card_101000.png",
                             "skill_20100001.png", "main_bgm.mp3", "ServerConfig.plist"})
        EXPECT_TRUE(Files::instance().exists(file)) << file;
}

// Scans the sources and compares the tag values written in code with the tags in the layout files.
// Faults are gathered in a list, so one run reports them all.
TEST_F(SampleContent, EveryEnumeratedWidgetTagIsInALayoutOfItsScreen) {
    const std::filesystem::path sources = testing_support::sourceDirectory() / "src";
    // As entering the world does, for the layouts that show items.
    ASSERT_TRUE(SpriteSheets::instance().load("Item.plist") && SpriteSheets::instance().load("Head.plist"));
    std::vector<std::string> faults;
    size_t checkedFiles = 0;
    size_t checkedTags = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        const std::string text = ReadSource(path);
        const std::string where = std::filesystem::relative(path, sources).string();
        std::vector<std::string> unreadable;
        const std::vector<NamedTag> tags = EnumeratedTags(text, unreadable);
        for (const std::string& item : unreadable) faults.push_back(where + ": cannot read " + item);
        if (tags.empty()) continue;

        // An enum may stand in the header while the layout is named in the source, or the other
        // way round, so the texts of both are searched for layout names.
        std::filesystem::path twin = path;
        twin.replace_extension(path.extension() == ".cpp" ? ".h" : ".cpp");
        const std::string both = text + (std::filesystem::exists(twin) ? ReadSource(twin) : std::string());
        std::set<int> laidOut;
        std::string layoutNames;
        for (const std::string& layout : NamedLayouts(both)) {
            // A name derived from a screen's traits need not have a file, so names without one are
            // skipped here.
            if (!Files::instance().exists(layout)) continue;
            const Ref<Panel> root = Layouts::instance().load(layout);
            ASSERT_TRUE(root) << layout;
            // The tags of all the layouts are pooled, so a tag needs to be in just one of them.
            CollectTags(*root, laidOut);
            layoutNames += " " + layout;
        }
        // Without a layout there is nothing to compare with, which is a fault in itself and is
        // reported once for the file rather than for each tag.
        if (layoutNames.empty()) {
            faults.push_back(where + ": names no layout for its tags");
            continue;
        }
        ++checkedFiles;
        for (const NamedTag& tag : tags) {
            ++checkedTags;
            if (!laidOut.contains(tag.value)) {
                faults.push_back(where + ":" + std::to_string(tag.line) + ": " + tag.name + " = " +
                                 std::to_string(tag.value) + " is in none of" + layoutNames);
            }
        }
    }
    EXPECT_THAT(faults, IsEmpty());
    // Lower bounds keep the test from passing when the scan or the enum pattern stops finding
    // anything.
    EXPECT_GE(checkedFiles, 80u);
    EXPECT_GE(checkedTags, 800u);
}

}  // namespace
