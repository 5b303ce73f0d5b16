// Whom one use of a skill affects: a rule for each aim type.
#include "Data/ParserManager.h"
#include "Model/Battle/BattleMath.h"
#include "Model/Battle/Scene.h"
#include "Model/Hero/Hero.h"
#include "Model/Lookup.h"

namespace {

// Bounds the draws when no enemy can be drawn. A draw that yields null is not added but still uses
// up an attempt.
constexpr size_t kRandomAttempts = 5;
constexpr uint32_t kSnipeWidth = 9;
constexpr uint32_t kSplashAreaSkillMask = 0xF0;
// Limit for the vertical distance in GetDefenceObjByAttacker: a unit 640 or more away is not
// chosen.
constexpr float kFieldHeight = 640.0f;

struct Aim {
    MoveObject& attacker;
    const _tagRES_HERO_SKILL& skill;

    // Never fewer than one.
    size_t Wanted() const { return std::max<size_t>(static_cast<uint8_t>(skill.aimWidth), 1); }
    // Multiplying a difference in x by this makes "ahead" positive for either facing.
    float Forward() const { return attacker.getMoveObjectView()->getLeftDir() ? 1.0f : -1.0f; }
    // The attacker is among them.
    UnitList Allies() const { return Scene::singleton()->GetLivingUnits(attacker.getObjCamp()); }
};

// A share and not an amount: 300 of 1000 HP is weaker than 200 of 400.
float HPRatio(const MoveObject& unit) {
    return static_cast<float>(unit.getCurHP()) / static_cast<float>(unit.GetMaxHP());
}

// Turncoats stand first here and last in AllEnemies. Least keeps the earlier unit on a tie, so the
// order decides between equally wounded ones.
UnitList WoundedEnemies(const Aim& aim) {
    return aim.attacker.GetTurncoats().AddAll(aim.attacker.GetOpponents()).Where([](const MoveObject& unit) {
        return unit.getCurHP() < unit.GetMaxHP();
    });
}

UnitList EnemiesAround(const Aim& aim, const MoveObject* centre, const _tagRES_HERO_SKILL& area) {
    // Callers pass on the result of a search that may find nobody; the empty list then leads to
    // the rule's fallback.
    if (!centre) return {};
    return centre->ObjectsAroundMe(aim.attacker.GetTargetCamp(), HalfAreaOf(area), &aim.attacker);
}

UnitList NearestEnemy(const Aim& aim) {
    // A null result is dropped by the list, so having no enemy gives an empty list and not one
    // holding null.
    return {aim.attacker.GetNearestEnmy()};
}

UnitList FarthestEnemy(const Aim& aim) {
    return {aim.attacker.GetFarestEnmy()};
}

UnitList Snipe(const Aim& aim) {
    // Any other width finds nobody on purpose of the rule, and FindAimObjArray goes on to the
    // default target.
    return aim.skill.aimWidth == kSnipeWidth ? FarthestEnemy(aim) : UnitList{};
}

UnitList AllEnemies(const Aim& aim) {
    return aim.attacker.GetOpponents().AddAll(aim.attacker.GetTurncoats());
}

// One enemy may be drawn more than once.
UnitList RandomEnemies(const Aim& aim) {
    // Repeats count towards the number wanted, so a skill for three may strike the same enemy
    // three times.
    UnitList found;
    for (size_t attempt = 0; attempt < kRandomAttempts && found.size() < aim.Wanted(); ++attempt)
        found.Add(aim.attacker.GetEnmyByRand());
    return found;
}

UnitList WeakestEnemy(const Aim& aim) {
    return {WoundedEnemies(aim).Least(1, HPRatio)};
}

UnitList HealthiestWoundedEnemy(const Aim& aim) {
    // Negating the ratio turns the lowest measure into the highest share: 0.9 becomes -0.9 and
    // beats -0.4. The limit of 0 leaves out units with no HP.
    return {WoundedEnemies(aim).Least(0, [](const MoveObject& unit) { return -HPRatio(unit); })};
}

UnitList EnemyChain(const Aim& aim) {
    // The nearest enemy serves only as a test that there is somebody to hit; the chain itself
    // follows the order of the opponents.
    if (!aim.attacker.GetNearestEnmy()) return {};
    // The count limits the opponents alone. Turncoats are added on top of it.
    return aim.attacker.GetOpponents().First(aim.Wanted()).AddAll(aim.attacker.GetTurncoats());
}

UnitList AroundNearestEnemy(const Aim& aim) {
    // The skill behind the splash status supplies the area. Without the status, or without a row
    // for that skill, the area of the skill in use applies.
    const _tagBUFFER_INFO* splash = aim.attacker.GetBuffByType(eABILITY_TYPE::Splash);
    const auto* area =
        splash ? ParserManager::singleton()->Get_RES_HERO_SKILL_Data(splash->skillId & kSplashAreaSkillMask) : nullptr;
    return EnemiesAround(aim, aim.attacker.GetNearestEnmy(), area ? *area : aim.skill);
}

UnitList AroundRandomEnemy(const Aim& aim) {
    return EnemiesAround(aim, aim.attacker.GetEnmyByRand(), aim.skill);
}

UnitList AroundFarthestEnemy(const Aim& aim) {
    return EnemiesAround(aim, aim.attacker.GetFarestEnmy(), aim.skill);
}

UnitList AroundAttacker(const Aim& aim) {
    return EnemiesAround(aim, &aim.attacker, aim.skill);
}

UnitList AreaAhead(const Aim& aim) {
    const Hero* hero = aim.attacker.getHero();
    // At x 200 with an attack distance of 150, the centre is 350 or 50 depending on the facing. A
    // unit without a hero has distance 0 and hits around itself.
    const Vec2 centre = aim.attacker.GetPosition() + Vec2{aim.Forward() * (hero ? hero->GetAttackDistance() : 0), 0};
    return aim.attacker.ObjectsAroundPoint(centre, aim.attacker.GetTargetCamp(), HalfAreaOf(aim.skill), &aim.attacker);
}

UnitList StripAhead(const Aim& aim) {
    return AllEnemies(aim).Where([&aim](const MoveObject& unit) {
        // Only x counts. From x 500 facing left, a unit at 380 is 120 ahead and inside a strip of
        // 200. Units level with the attacker or exactly at the far edge are left out.
        const float ahead = (unit.GetPosition().x - aim.attacker.GetPosition().x) * aim.Forward();
        return IsOnField(unit) && ahead > 0 && ahead < static_cast<float>(aim.skill.aimWidth);
    });
}

UnitList Self(const Aim& aim) {
    return {&aim.attacker};
}

UnitList AllAllies(const Aim& aim) {
    return aim.Allies();
}

UnitList WeakestAlly(const Aim& aim) {
    // The limit of 1 excludes allies at full HP. If nobody is wounded the list is empty, and the
    // rule falls back to the attacker.
    return {aim.Allies().Where(IsOnField).Least(1, HPRatio)};
}

// The battle's clock says where to start, so that no number is drawn.
UnitList SomeAllies(const Aim& aim) {
    const Scene& scene = *Scene::singleton();
    // Without a screen the search starts at the first place. The places are then visited in a
    // circle: with five of them and a start of 3, the order is 3, 4, 0, 1, 2.
    const size_t start = scene.GetScreen() ? TruncateAmount(scene.GetScreen()->getRestTime()) % kTeamSize : 0;
    UnitList found;
    for (size_t step = 0; step < kTeamSize; ++step)
        found.Add(scene.GetFightingHeroByIndex(aim.attacker.getObjCamp(), (start + step) % kTeamSize));
    // The dead are removed before the count is applied, so they do not take the place of a living
    // ally.
    return found.Where([](const MoveObject& unit) { return unit.IsAlive(); }).First(aim.Wanted());
}

UnitList AlliesAround(const Aim& aim) {
    return aim.attacker.ObjectsAroundMe(aim.attacker.getObjCamp(), HalfAreaOf(aim.skill), nullptr);
}

UnitList AllyChain(const Aim& aim) {
    const UnitList chain = aim.Allies().First(aim.Wanted());
    // Moves the attacker to the front if it is in the chain. With allies A, B and the attacker,
    // three wanted gives attacker, A, B; two wanted gives A, B, and the attacker is not added.
    return Contains(chain, &aim.attacker) ? Self(aim).AddAll(chain.Without(&aim.attacker)) : chain;
}

UnitList ForemostAlly(const Aim& aim) {
    // Least looks for the smallest measure, so x is negated for the player's side, whose foremost
    // unit has the largest x. For the enemy it is the smallest x.
    const float backward = aim.attacker.getObjCamp() == eCampType::Own ? -1.0f : 1.0f;
    return {aim.Allies().Where(IsOnField).Least(
        INFINITY, [backward](const MoveObject& unit) { return unit.GetPosition().x * backward; })};
}

enum class Side { Enemies, Allies };  // a confused attacker has no ally but itself
// What to do when a rule finds nobody: take the default target, take the attacker itself, or leave
// the list empty.
enum class Otherwise { DefaultTarget, Attacker, Nobody };

// Rows are found by type, so their order does not matter as long as no type appears twice. A type
// without a row goes straight to the fallback in FindAimObjArray.
constexpr struct AimRule {
    AimType type;
    UnitList (*find)(const Aim&);
    Side side = Side::Enemies;
    Otherwise otherwise = Otherwise::DefaultTarget;
} kAimRules[] = {
    {AimType::NearestEnemy, NearestEnemy},
    {AimType::AllEnemies, AllEnemies},
    {AimType::RandomEnemies, RandomEnemies},
    {AimType::WeakestAlly, WeakestAlly, Side::Allies, Otherwise::Attacker},
    {AimType::AllAllies, AllAllies, Side::Allies, Otherwise::Attacker},
    {AimType::SomeAllies, SomeAllies, Side::Allies, Otherwise::Attacker},
    {AimType::AroundNearestEnemy, AroundNearestEnemy},
    {AimType::AroundRandomEnemy, AroundRandomEnemy},
    {AimType::FarthestEnemy, FarthestEnemy},
    {AimType::AroundFarthestEnemy, AroundFarthestEnemy},
    {AimType::Self, Self, Side::Allies},
    {AimType::AlliesAround, AlliesAround, Side::Allies, Otherwise::Attacker},
    {AimType::WeakestEnemy, WeakestEnemy},
    {AimType::HealthiestWoundedEnemy, HealthiestWoundedEnemy},
    {AimType::EnemyChain, EnemyChain},
    {AimType::AllyChain, AllyChain, Side::Allies},
    {AimType::AreaAhead, AreaAhead, Side::Enemies, Otherwise::Nobody},
    {AimType::StripAhead, StripAhead},
    {AimType::EnemiesAround, AroundAttacker},
    {AimType::Dash, StripAhead},
    {AimType::Snipe, Snipe},
    {AimType::ForemostAlly, ForemostAlly, Side::Allies},
};

// Front row first. Nobody in the middle of an anger skill is a default target.
UnitList DefaultCandidates(const UnitList& units) {
    // One pass for each row keeps the original order within a row. Units without a hero match no
    // row and are left out.
    UnitList ordered;
    for (const eHeroPostion row : {eHeroPostion::Front, eHeroPostion::Middle, eHeroPostion::Back}) {
        ordered.AddAll(units.Where([row](const MoveObject& unit) {
            return IsOnField(unit) && unit.getAngerSkillID() == 0 && unit.getHero() &&
                   unit.getHero()->GetStandPostionType() == row;
        }));
    }
    return ordered;
}

}  // namespace

UnitList Scene::FindAimObjArray(MoveObject* attacker, const _tagRES_HERO_SKILL* skill) {
    if (!skill || !attacker || !IsOnField(*attacker)) return {};
    // Splash replaces the aim type of a normal attack only; other skills keep their own.
    const bool splashes = IsNormalAttack(skill->id) && attacker->HasStatus(eABILITY_TYPE::Splash);
    const AimType type = splashes ? AimType::AroundNearestEnemy : AimTypeOf(*skill);

    Otherwise otherwise = Otherwise::DefaultTarget;
    if (const auto* rule = FindFirst(kAimRules, [type](const AimRule& known) { return known.type == type; })) {
        // Tested before the rule runs, so a confused unit's heal or blessing reaches nobody but
        // itself.
        if (rule->side == Side::Allies && attacker->IsConfused()) return {attacker};
        const UnitList found = rule->find({*attacker, *skill});
        if (!found.empty() || rule->otherwise == Otherwise::Nobody) return found;
        otherwise = rule->otherwise;
    }
    // A heal that found nobody goes to the attacker, whatever its rule says, and so never to the
    // default target, which is an enemy.
    if (otherwise == Otherwise::Attacker || AttackTypeOf(*skill) == AttackType::Heal) return {attacker};
    return {GetDefenceObjByAttacker(attacker)};
}

MoveObject* Scene::GetDefenceObjByAttacker(const MoveObject* attacker) {
    if (!attacker || attacker->IsDead() || !IsOnField(*attacker)) return nullptr;
    const float y = attacker->GetPosition().y;
    // The vertical distance decides, and the row only breaks ties: from y 300, a back row unit at
    // 310 beats a front row unit at 340. Opponents precede turncoats, so they win ties too.
    return DefaultCandidates(attacker->GetOpponents())
        .AddAll(DefaultCandidates(attacker->GetTurncoats()))
        .Least(kFieldHeight, [y](const MoveObject& unit) { return std::abs(unit.GetPosition().y - y); });
}
