/*
 * Copies channel, server, account and player data out of their singletons into one value. It is a
 * snapshot: later changes do not reach it, so callers take a new one when they need current facts.
 */
#include "Platform/RoleFacts.h"

#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Platform/Payment/PaymentInterface.h"

RoleFacts RoleFacts::Current() {
    RoleFacts facts;
    // GetChannel is used because getAnySDKQuDao would log an error for each snapshot while no
    // channel is named.
    facts.channel = PaymentInterface::singleton()->GetChannel();
    facts.server = GameController::singleton()->OnLoadServer();
    // A server missing from the table leaves serverName empty.
    if (const auto* row = ParserManager::singleton()->Get_RES_SERVER_LIST_Data(facts.server))
        facts.serverName = row->name;

    const Account* account = Account::singleton();
    facts.accountId = account->GetAccountID();
    facts.accountName = account->GetAccount();
    facts.accountChannel = account->GetChannelID();

    const Player* player = Player::singleton();
    facts.roleId = player->GetRoleID();
    facts.roleName = player->GetRoleName();
    facts.level = player->GetRoleLevel();
    facts.vip = player->GetRoleVipType();
    facts.diamonds = player->GetRoleToken();
    return facts;
}
