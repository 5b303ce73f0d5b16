#pragma once

#include "View/Framework/GameUILayer.h"

// A web page in a panel of the launch screen. Nothing opens without that screen, or over another notice.
class ServerMaintainView : public Screen<ServerMaintainView> {
public:
    ServerMaintainView()
        : Screen({.name = "ServerMaintainView",
                  .type = eUITYPE::ServerMaintain,
                  .unique = true,
                  .z = kZWait,
                  .plainClose = true}) {}

    static void OpenServerMaintainView(const std::string& pageAddress);
    // The page about the saved server.
    static void OpenMaintenanceNotice();
    // The page for everybody, if the message table names one.
    static void OpenGeneralNotice();

private:
    void SetURL(const std::string& pageAddress);
    void OnTap(int tag) override;
};
