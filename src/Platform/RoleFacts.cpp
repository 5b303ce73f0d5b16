#include "Platform/RoleFacts.h"

#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Platform/Payment/PaymentInterface.h"

RoleFacts RoleFacts::Current() {
    RoleFacts facts;
    facts.channel = PaymentInterface::singleton()->GetChannel();
    facts.server = GameController::singleton()->OnLoadServer();
    if (const auto* row = ParserManager::singleton()->Get_RES_SERVER_LIST_Data(facts.server))
        facts.serverName = row->name;
    // TODO(wiring): fill in the rest from Account and Player
    return facts;
}
