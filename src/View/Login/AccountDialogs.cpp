/*
 * Runs the log-in, registration and account-switch dialogs of the launch screen. Log-in and
 * registration check the typed text first, then connect to the login server, and only then send; a
 * failed step ends the attempt without closing the dialog. Log-in also hands the account to the
 * game controller and the launch screen, while registration just sends it. The switch dialog
 * closes itself and passes the player on to the channel's controller or to the log-in dialog.
 */
#include "View/Login/AccountDialogs.h"

#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Model/Requests/PackSend.h"
#include "Platform/Analytics/DataAnalysis.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "View/Framework/GuiMgr.h"
#include "View/GameView.h"
#include "View/Login/LaunchView1.h"
#include "View/Player/PlayerChangeSysConfigView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/StaticControl.h"

namespace {

enum Tag {
    kSavedAccount = 100,
    kRegister = 101,
    kBack = 105,
    kConfirm = 106,
    kAccountField = 111,
    kPasswordField = 112,
    kPasswordAgainField = 113,
};
enum Text : uint32_t { kPasswordsDiffer = 10270, kWrongLength = 10271, kPlaceholder = 10326 };

constexpr size_t kMinBytes = 6;
constexpr size_t kMaxBytes = 12;
// Far above kMaxBytes, so an overlong entry can be typed and is then refused with a message
// instead of being cut short at 12.
constexpr size_t kMaxTypedBytes = 192;

EditBox* CreateEditBox(GameUILayer& dialog, Tag field) {
    const auto hidePlaceholderWhileEditing = [](EditBox* edited, EditEvent event) {
        if (event == EditEvent::Began) edited->setPlaceholder({});
        if (event == EditEvent::Returned) edited->setPlaceholder(GetMSG(kPlaceholder));
    };
    EditBox* box = StaticControl::CreateEditBox(
        dialog.Get(field),
        {.placeholder = GetMSG(kPlaceholder), .maxLength = kMaxTypedBytes, .listener = hidePlaceholderWhileEditing});
    box->setPassword(field != kAccountField);
    return box;
}

void Refuse(uint32_t reason) {
    FloatMsgView::AddTips(GameView::singleton(), GetMSG(reason));
}

// Counts bytes, not characters: 6 and 12 pass, 5 and 13 don't, and a character stored in three
// bytes counts as three.
bool HasAllowedLength(const std::string& text) {
    return text.size() >= kMinBytes && text.size() <= kMaxBytes;
}

}  // namespace

bool AccountView::init() {
    m_account = CreateEditBox(*this, kAccountField);
    m_password = CreateEditBox(*this, kPasswordField);
    return true;
}

void AccountView::OnTap(int tag) {
    switch (tag) {
    // Registration replaces this dialog, so the tap goes on to close it.
    case kRegister: m_launch.OpenRegisterAccountView(); [[fallthrough]];
    case kBack: m_launch.CloseAccountView(); break;
    case kConfirm: OnLoginClicked(); break;
    }
}

void AccountView::OnLoginClicked() {
    const std::string& account = m_account->getText();
    const std::string& password = m_password->getText();
    if (!HasAllowedLength(account) || !HasAllowedLength(password)) return Refuse(kWrongLength);
    GameController* game = GameController::singleton();
    if (!game->connectLogin()) return;
    // SendCheckAccount takes no arguments, so the account and password are stored before it is
    // called.
    game->SetPlayerAccount(account);
    game->SetPlayerPassWord(password);
    game->OnSaveAccountandPSD(account, password, false, true, "");
    m_launch.setAccount(account);
    m_launch.setPwd(password);
    PackSend::singleton()->SendCheckAccount();
    // ReconnectGameServer on the launch screen reads this flag first, and would otherwise send a
    // tourist log-in.
    GuiMgr::singleton()->setIsTourister(false);
}

bool RegisterView::init() {
    m_account = CreateEditBox(*this, kAccountField);
    m_password = CreateEditBox(*this, kPasswordField);
    m_passwordAgain = CreateEditBox(*this, kPasswordAgainField);
    return true;
}

void RegisterView::OnTap(int tag) {
    if (tag == kBack) m_launch.CloseRegisterAccountView();
    if (tag == kConfirm) OnRegisterClicked();
}

void RegisterView::OnRegisterClicked() {
    const std::string& account = m_account->getText();
    const std::string& password = m_password->getText();
    if (!HasAllowedLength(account) || !HasAllowedLength(password)) return Refuse(kWrongLength);
    // Compared only after the length check, so of two mistakes the length is reported first.
    if (password != m_passwordAgain->getText()) return Refuse(kPasswordsDiffer);
    if (!GameController::singleton()->connectLogin()) return;
    PackSend::singleton()->SendAccounRegister(account, password, "test");
    GuiMgr::singleton()->setIsTourister(false);
    DataAnalysis::singleton()->sendClickAccountRegisterBtn();
}

bool ChangeAccountView::init() {
    const std::string account = GameController::singleton()->OnLoadAccontandPSD().account;
    SetText(kSavedAccount, ShortAccountName(account));
    return true;
}

void ChangeAccountView::OnTap(int tag) {
    if (tag == kBack) m_launch.CloseChangeAccountView();
    if (tag == kConfirm) OnChangeClicked();
}

void ChangeAccountView::OnChangeClicked() {
    m_launch.CloseChangeAccountView();
    // A channel with its own controller switches users itself; without one the game's own log-in
    // dialog opens.
    if (PlatformControllerBase* controller = ChannelPlatformSelector::singleton()->GetController()) {
        controller->OnSwitchUserOnLanchView();
    } else {
        m_launch.OpenAccountView();
    }
}
