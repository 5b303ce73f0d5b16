#include "Platform/HomeReports.h"

#include "Controller/GameController.h"
#include "Model/Player/Player.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/Channel/Channel.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/ChannelCalls.h"
#include "Platform/Payment/PayOrderReminder.h"
#include "Platform/Payment/PaymentInterface.h"
#include "Platform/RoleFacts.h"

void HomeReports::OnCreate() {
    PayOrderReminder& reminder = *PayOrderReminder::singleton();
    reminder.LoadFromFile();
    reminder.SetRemindMsg(PayOrderReminder::GetRemindMsg());
    reminder.EnableRemind(true);
    if (auto* controller = ChannelPlatformSelector::singleton()->GetController()) controller->OnHomeSceneCreate();
    if (GameController::singleton()->getQuDao() == kChannelQihoo && PaymentInterface::singleton()->isLogin())
        PaymentInterface::singleton()->setToken("");
}

void HomeReports::OnEnter(bool firstOfLogin) {
    DataAnalysis& analytics = *DataAnalysis::singleton();
    analytics.sendUserLv();
    analytics.sendCurCoin();
    analytics.sendCurDiamond();
    analytics.sendVIPLv();

    switch (const RoleFacts role = RoleFacts::Current(); role.channel) {
    case kChannelUC:
        UCSubmitDataJNI(std::to_string(role.server), role.serverName, std::to_string(role.accountId), role.roleName,
                        std::to_string(role.level));
        break;
    case kChannelVivo: PaymentInterface::singleton()->VivoReportRoleInfo(); break;
    case kChannelHuawei: PaymentInterface::singleton()->saveRoleInfoForHuawei(); break;
    }

    PlatformControllerBase* controller = ChannelPlatformSelector::singleton()->GetController();
    if (!firstOfLogin || !controller) return;
    const Player& player = *Player::singleton();
    controller->setRoleLevel(player.GetRoleLevel());
    controller->setExp(player.GetRoleExp());
    controller->setYuanbao(player.GetRoleToken());
    controller->setYinbi(player.GetSilverCoin());
}
