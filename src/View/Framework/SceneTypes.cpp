/*
 * Passes the kind of battle on to the shared scene model.
 */
#include "View/Framework/SceneTypes.h"

#include "Model/Battle/Scene.h"

void SetBattleSceneType(eSceneType type) {
    Scene::singleton()->setSceneType(type);
}
