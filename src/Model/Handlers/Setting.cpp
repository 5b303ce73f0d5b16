// Replies about settings and feedback, which ask nothing of the client.

#include "Model/Protocol/Setting.h"
#include "Network/PacketHandler.h"

namespace HandlerFromGS_Setting {
namespace {

// The parameter is unnamed because nothing is read from the packet; the same holds for the
// handlers below.
void OnCG_SETTING_CHG_PWD_ERO(const Received<MSG_CG_SETTING_CHG_PWD_ERO>&) {}
void OnCG_SETTING_BIND_PHONE_ERO(const Received<MSG_CG_SETTING_BIND_PHONE_ERO>&) {}
void OnCG_SETTING_INFO_SYN_G2C(const Received<MSG_CG_SETTING_INFO_SYN_G2C>&) {}
void OnCG_SETTING_FEEDBACK_ADD_G2C(const Received<MSG_CG_SETTING_FEEDBACK_ADD_G2C>&) {}
void OnCG_SETTING_FEEDBACK_ANSWER_G2C(const Received<MSG_CG_SETTING_FEEDBACK_ANSWER_G2C>&) {}

// The empty handlers are registered like any others, so that PacketHandler has an entry for these
// replies. Removing one means taking it out of this list as well.
const bool kRegistered =
    PacketHandler::_ResisterHandler_CG<OnCG_SETTING_CHG_PWD_ERO, OnCG_SETTING_BIND_PHONE_ERO, OnCG_SETTING_INFO_SYN_G2C,
                                       OnCG_SETTING_FEEDBACK_ADD_G2C, OnCG_SETTING_FEEDBACK_ANSWER_G2C>();

}  // namespace
}  // namespace HandlerFromGS_Setting
