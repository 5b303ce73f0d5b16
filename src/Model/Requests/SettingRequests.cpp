#include "Model/Account/Account.h"
#include "Model/Protocol/Setting.h"
#include "Model/Requests/Sending.h"

void PackSend::SendOpenNoticeSettingValue(uint32_t roleId, bool enabled) {
    SendToGame(MSG_CG_SETTING_NOTICE_C2G{.roleId = roleId, .enabled = enabled});
}

void PackSend::SendDeviceToken() {
    SendAsRole(MSG_CG_SETTING_DEVICE_TOKEN_C2G{.token = Account::singleton()->GetDeviceToken()});
}

void PackSend::SendFeedBack(uint32_t kind, std::optional<std::string_view> text, std::optional<std::string_view> phone,
                            std::optional<std::string_view> qq, std::optional<std::string_view> email) {
    if (!text || !phone || !qq || !email) return;
    SendToGame(MSG_CG_SETTING_FEEDBACK_ADD_C2G{
        .kind = static_cast<uint8_t>(kind), .text = *text, .phone = *phone, .qq = *qq, .email = *email});
}
