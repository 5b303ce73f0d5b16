/*
 * Reads the account, server and role ids from their singletons at each call.
 */
#include "Model/SaveOwner.h"

#include "Controller/GameController.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"

SaveOwner SaveOwner::Current() {
    return {Account::singleton()->GetAccountID(), GameController::singleton()->OnLoadServer(),
            Player::singleton()->GetRoleID()};
}
