/*
 * Sends the player's notice switch, device token and feedback to the game server. Feedback is the
 * one with rules of its own, on absent texts and on length.
 */
#include "Common/Utf8.h"
#include "Model/Account/Account.h"
#include "Model/Protocol/Setting.h"
#include "Model/Requests/Sending.h"

void PackSend::SendOpenNoticeSettingValue(uint32_t roleId, bool enabled) {
    // The role id comes from the caller, so SendAsRole, which would overwrite it with the own
    // role, is not used.
    SendToGame(MSG_CG_SETTING_NOTICE_C2G{.roleId = roleId, .enabled = enabled});
}

void PackSend::SendDeviceToken() {
    SendAsRole(MSG_CG_SETTING_DEVICE_TOKEN_C2G{.token = Account::singleton()->GetDeviceToken()});
}

void PackSend::SendFeedBack(uint32_t kind, std::optional<std::string_view> text, std::optional<std::string_view> phone,
                            std::optional<std::string_view> qq, std::optional<std::string_view> email) {
    if (!text || !phone || !qq || !email) return;
    // Each field is cut before its last byte, which ends it, and never inside a character.
    using Message = MSG_CG_SETTING_FEEDBACK_ADD_C2G;
    // One byte is held back for the end: a field of 32 bytes takes at most 31, which is ten
    // characters of three bytes.
    const auto fit = [](std::string_view value, size_t field) { return CutUtf8(value, field - 1); };
    SendToGame(Message{.kind = static_cast<uint8_t>(kind),
                       .text = fit(*text, sizeof(Message::text)),
                       .phone = fit(*phone, sizeof(Message::phone)),
                       .qq = fit(*qq, sizeof(Message::qq)),
                       .email = fit(*email, sizeof(Message::email))});
}
