#include "Platform/GameCenter.h"

GameCenter* GameCenter::singleton() {
    static GameCenter centre;
    return &centre;
}

bool GameCenter::addNotification() const {
    // TODO(wiring): SettingSyn::isOpenNotice
    return false;
}
