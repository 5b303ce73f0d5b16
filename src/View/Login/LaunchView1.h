#pragma once

#include "Network/NetObserver.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/ScreenSlot.h"

class AccountView;
class ChangeAccountView;
class RegisterView;
class ServerListView;
struct _tagRES_SDK;
struct _tagRES_SERVER_LIST;

// The first screen, and the one a logout leads back to. It holds the account and the server to log in with.
class LaunchView1 : public Screen<LaunchView1>, public NetObserver {
public:
    LaunchView1() : Screen({.name = "LaunchView1", .layout = "LaunchView.json", .unique = true, .plainClose = true}) {}

    // The row of "sdk" for this build's channel; without one, the game's own accounts are used.
    static const _tagRES_SDK& ChannelSdk();
    // "3 Zone"
    static std::string ZoneText(const _tagRES_SERVER_LIST& server);

    // The buttons are hidden until the list has come. When it does not, the player can try again.
    void RequestServerList();
    void OnServerListComplete();
    // Loads the saved account and server.
    void InitView();
    void UpdateServerStatus();
    // Shows the chosen server.
    void Refresh();
    // The version check, or the resource update that it asked for, is over.
    void OnUpdated(const std::string& recordVersion, const std::string& newVersion);

    void setAccount(std::string account) { m_account = std::move(account); }
    void setPwd(std::string password) { m_password = std::move(password); }
    // Sets the hint below the main button.
    void ShowHasAccount(bool has);
    // Turns the main button from "log in" to "enter".
    void setEntryButton();
    uint32_t getServerSerialNumber() const { return m_serial; }
    // Also saves it.
    void ChooseServer(uint32_t serial);

    void removeMask() { removeChildByTag(kMaskTag); }
    void removeVideoMask();

    // The login dialogs, on this screen; each one is unique.
    void OpenAccountView();
    void CloseAccountView();
    void OpenRegisterAccountView();
    void CloseRegisterAccountView();
    void OpenChangeAccountView();
    void CloseChangeAccountView();
    void OpenServerListView();
    void CloseServerListView();

    void OnConnectLoginServer(bool success) override;
    void OnConnectGameServer(bool success) override;

private:
    static constexpr int kMaskTag = 1025;

    bool init() override;
    void OnTap(int tag) override;
    template <class T>
    void OpenDialog(int touchPriority = 0);

    void addMask();
    void initLoginSDK();
    void ShowAccountSwitch(bool shown);
    void RePlayVideo();
    bool IsAwaitingServerList() const;
    void SetAwaitingServerList(bool awaiting);
    void OfferRetry(uint32_t reason);
    void OnLineBroken();
    void ShowServer(const _tagRES_SERVER_LIST& server);
    void SetServerStatus();
    void UpdateVersionNum();
    void OnAccountClicked();
    void OnQuicklyLoginClicked();

    std::string m_account;
    std::string m_password;
    uint32_t m_serial = 0;
};
