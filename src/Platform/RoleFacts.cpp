#include "Platform/RoleFacts.h"

#include "Platform/Payment/PaymentInterface.h"

RoleFacts RoleFacts::Current() {
    RoleFacts facts;
    facts.channel = PaymentInterface::singleton()->getAnySDKQuDao();
    // TODO(wiring): fill in the rest from Account, Player and GameController
    return facts;
}
