/*
 * Passes the locally kept level, head and team name between the account and the game controller,
 * and puts defaults in place when a load brings no usable role.
 */
#include "Model/Account/Account.h"

#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Platform/PlatformHelpers.h"

namespace {

constexpr uint32_t kMsgTestPaySwitch = 11157;

constexpr uint32_t kDefaultLevel = 10;
constexpr uint32_t kDefaultHead = 101000;
constexpr const char* kDefaultTeamName = "bajie";
constexpr uint32_t kHeadCount = 61;

}  // namespace

Account::Account() : m_udid(getUDIDForPlatform()) {}

bool Account::IsTestPay() const {
    return GetMSG(kMsgTestPaySwitch) == "TRUE";
}

void Account::OnLoadRoleBaseConfig() {
    GameController* controller = GameController::singleton();
    const auto load = [&] {
        controller->OnLoadRoleBaseConfig(m_localLevel, m_localHeadFlag, m_localTeamName, m_localHeadMaxNum);
    };
    load();
    // Zero in either field counts as nothing saved. Level 25 with head 0 is therefore replaced as
    // a whole, by level 10, head 101000 and the default name.
    if (m_localLevel != 0 && m_localHeadFlag != 0) return;

    m_localLevel = kDefaultLevel;
    m_localHeadFlag = kDefaultHead;
    m_localTeamName = kDefaultTeamName;
    controller->DefaultRoleBaseConfig(m_localLevel, m_localHeadFlag, m_localTeamName);
    // The defaults call takes no head count, so loading again is what passes that field to the
    // controller.
    load();
}

void Account::OnSaveRoleBaseConfig() const {
    GameController::singleton()->OnSaveRoleBaseConfig(m_localLevel, m_localHeadFlag, m_localTeamName, kHeadCount);
}
