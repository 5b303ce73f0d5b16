#include "View/Framework/SceneTypes.h"

#include "Model/Battle/Scene.h"

std::optional<eSceneType> SceneTypeOfScreen(eUITYPE type) {
    switch (type) {
    case eUITYPE::BattleManager: return eSceneType::Campaign;
    case eUITYPE::Arena: return eSceneType::Arena;
    case eUITYPE::PeachActivity: return eSceneType::Peach;
    case eUITYPE::TowerActivity: return eSceneType::Tower;
    case eUITYPE::ZorevEvadid: return eSceneType::ZorevEvadid;
    case eUITYPE::FactionMember: return eSceneType::FactionMember;
    case eUITYPE::FactionFightHomePage:
    case eUITYPE::FactionFightRoom: return eSceneType::FactionWar;
    case eUITYPE::FriendCopy: return eSceneType::FriendCopy;
    case eUITYPE::Escort: return eSceneType::Escort;
    case eUITYPE::FactionExploreEnemyInfo: return eSceneType::Explore;
    case eUITYPE::ArenaMirror: return eSceneType::ArenaMirror;
    default: return std::nullopt;
    }
}

void SetBattleSceneType(eSceneType type) {
    Scene::singleton()->setSceneType(type);
}
