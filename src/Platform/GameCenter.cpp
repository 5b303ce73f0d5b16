#include "Platform/GameCenter.h"

#include "Model/Setting/SettingSyn.h"

GameCenter* GameCenter::singleton() {
    static GameCenter centre;
    return &centre;
}

bool GameCenter::addNotification() const {
    return SettingSyn::singleton()->isOpenNotice();
}
