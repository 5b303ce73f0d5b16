/*
 * Joins the first part of one random row to the second part of another draw, or gives "Hero" when
 * the table is empty.
 */
#include "Model/Player/RandomName.h"

#include "Core/Clock.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Data/ParserManager.h"

std::string GetRandomName() {
    const auto& names = ParserManager::singleton()->player_name();
    if (names.Size() == 0) {
        engine::logError("The table \"player_name\" has no rows");
        return "Hero";
    }
    engine::Random& random = engine::Random::shared();
    random.seed(engine::WallClock::seed());
    // A statement of its own fixes which draw comes first.
    const std::string first = names.FindDataByIndex(random.below(names.Size()))->firstPart;
    return first + names.FindDataByIndex(random.below(names.Size()))->secondPart;
}
