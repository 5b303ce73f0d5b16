// The searches of the field that target selection is built from.
#include "Core/Random.h"
#include "Model/Battle/MoveObject.h"
#include "Model/Battle/Scene.h"

namespace {

constexpr float kBeyondTheField = 9999.0f;

// A turncoat wins a tie against an opponent.
template <class Measure>
MoveObject* LeastEnemy(const MoveObject& unit, float limit, Measure measure) {
    // Without a view GetPosition gives (0, 0), and every distance would be measured from there.
    if (!unit.getMoveObjectView()) return nullptr;
    return unit.GetTurncoats().AddAll(unit.GetOpponents()).Where(IsOnField).Least(limit, measure);
}

// The area is a box, not a circle: with a half size of 100 by 50, a unit 100 across and 50 up is
// inside and one 101 across is not. Units without a view are left out, since their position reads
// (0, 0).
auto Within(Vec2 centre, Size half, const MoveObject* exclude) {
    return [=](const MoveObject& unit) {
        const Vec2 offset = unit.GetPosition() - centre;
        return &unit != exclude && IsOnField(unit) && std::abs(offset.x) <= half.width &&
               std::abs(offset.y) <= half.height;
    };
}

}  // namespace

// Confusion alone is not enough: when the first effect's value is 0, the unit still picks its own
// camp but its allies do not turn on it.
bool MoveObject::IsTurncoat() const {
    const _tagRES_STATUS* confusion = GetBuffResByType(eABILITY_TYPE::Confusion);
    return confusion && confusion->effects[0].value != 0;
}

UnitList MoveObject::GetMoveObjectsConfuse() const {
    return Scene::singleton()->GetLivingUnits(m_camp).Where(
        [this](const MoveObject& ally) { return &ally != this && ally.IsTurncoat(); });
}

// Leaving itself out matters while it is confused, as the target camp is then its own.
UnitList MoveObject::GetOpponents() const {
    return Scene::singleton()->GetLivingUnits(GetTargetCamp()).Without(this);
}

// A confused unit already gets its own camp from GetOpponents, so adding the turncoats would list
// them a second time.
UnitList MoveObject::GetTurncoats() const {
    return IsConfused() ? UnitList{} : GetMoveObjectsConfuse();
}

MoveObject* MoveObject::GetNearestEnmy() const {
    const Vec2 here = GetPosition();
    return LeastEnemy(*this, kBeyondTheField,
                      [here](const MoveObject& enemy) { return (enemy.GetPosition() - here).length(); });
}

MoveObject* MoveObject::GetFarestEnmy() const {
    const Vec2 here = GetPosition();
    // Negating the distance makes the least measure the farthest unit: 100 and 300 away give -100
    // and -300, and the second wins.
    return LeastEnemy(*this, 0, [here](const MoveObject& enemy) { return -(enemy.GetPosition() - here).length(); });
}

MoveObject* MoveObject::GetEnmyByRand() const {
    if (!getMoveObjectView()) return nullptr;
    const UnitList enemies = GetOpponents().AddAll(GetTurncoats());
    return enemies.empty() ? nullptr : enemies[Random::shared().below(static_cast<uint32_t>(enemies.size()))];
}

UnitList MoveObject::ObjectsAroundMe(eCampType camp, Size half, const MoveObject* exclude) const {
    if (!getMoveObjectView()) return {};
    const Scene& scene = *Scene::singleton();
    const auto inside = Within(GetPosition(), half, exclude);
    UnitList found = scene.GetLivingUnits(camp).Where(inside);
    // The living units of its own camp already include the turncoats.
    if (camp == m_camp) return found;
    if (IsTurncoat() && this != exclude) found.Add(scene.GetFightingHeroByIndex(m_camp, m_index));
    return found.AddAll(GetTurncoats().Where(inside));
}

UnitList MoveObject::ObjectsAroundPoint(Vec2 point, eCampType camp, Size half, const MoveObject* exclude) const {
    return Scene::singleton()->GetLivingUnits(camp).AddAll(GetTurncoats()).Where(Within(point, half, exclude));
}
