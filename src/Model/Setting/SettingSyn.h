#pragma once

#include <string>

#include "Common/Singleton.h"

// The music, sound and push-notice switches. They start on and are not stored.
class SettingSyn : public Singleton<SettingSyn> {
public:
    SettingSyn();

    bool isOpenMusic() const { return m_music; }
    void setIsOpenMusic(bool on) { m_music = on; }
    bool isOpenSound() const { return m_sound; }
    void setIsOpenSound(bool on) { m_sound = on; }
    bool isOpenNotice() const { return m_notice; }
    void setIsOpenNotice(bool on);
    // Tells the server when the last setIsOpenNotice changed the switch.
    void synNoticeSettingValue() const;

    const std::string& getBindPhoneNum() const { return m_phoneNumber; }
    void setBindPhoneNum(std::string number) { m_phoneNumber = std::move(number); }

private:
    bool m_music = true;
    bool m_sound = true;
    bool m_notice = true;
    bool m_noticeChanged = false;
    std::string m_phoneNumber;
};
