/*
 * Makes the two SoundMgr play calls on construction and sends the notice switch to the server
 * after a change.
 */
#include "Model/Setting/SettingSyn.h"

#include "Controller/SoundMgr.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"

SettingSyn::SettingSyn() {
    SoundMgr::singleton()->playBackground();
    SoundMgr::singleton()->playEffect();
}

void SettingSyn::setIsOpenNotice(bool on) {
    // Compare before m_notice is overwritten; setting the same value again clears the flag.
    m_noticeChanged = on != m_notice;
    m_notice = on;
}

void SettingSyn::synNoticeSettingValue() const {
    const uint32_t roleId = Player::singleton()->GetRoleID();
    if (m_noticeChanged && ENGINE_CHECK(roleId != 0))
        PackSend::singleton()->SendOpenNoticeSettingValue(roleId, m_notice);
}
