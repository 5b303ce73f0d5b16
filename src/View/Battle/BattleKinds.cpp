/*
 * Derives a frame's sub-steps from the whole part of the time scale.
 */
#include "View/Battle/BattleKinds.h"

#include "Model/Battle/Scene.h"

int BattleSubSteps() {
    const Scene& scene = *Scene::singleton();
    return IsRecordedOrReplayed(scene.getSceneType()) ? 1 : Truncate(scene.getTimeScale());
}
