/*
 * Fills a two-column list from the server table and passes the player's pick to the launch screen.
 * Rows go by table index both when a cell is filled and when it is tapped, so both lookups run
 * through ServerAt. A cell works out its status while it is filled, and the tap handler reads that
 * status back to decide between choosing the server and showing the maintenance notice.
 */
#include "View/Login/ServerListView.h"

#include "Common/Msg.h"
#include "Data/ParserManager.h"
#include "Model/Server/ServerStatusManager.h"
#include "View/Framework/RowList.h"
#include "View/Login/LaunchView1.h"
#include "View/Login/ServerMaintainView.h"
#include "View/Widgets/ScrollBorder.h"

namespace {

enum ListTag { kClose = 1, kList = 2, kChosenName = 10, kChosenZone = 430 };
enum CellTag { kZone = 11, kStatus = 12, kName = 13 };
enum Text : uint32_t { kFeaturedMark = 10613 };

constexpr Color3 kInkColor{74, 42, 18};
constexpr Color3 kFeaturedColor{186, 15, 140};
constexpr Color3 kMaintenanceColor{79, 76, 76};
constexpr Color3 kNormalColor{22, 94, 21};
constexpr Color3 kTroubledColor{188, 0, 0};

const _tagRES_SERVER_LIST* ServerAt(int index) {
    return ParserManager::singleton()->Get_RES_SERVER_LIST_DataByIndex(index);
}

}  // namespace

void ServerListCellView::InitView(const _tagRES_SERVER_LIST& server) {
    const std::string status = ServerStatusManager::singleton()->FindServerStatus(static_cast<uint16_t>(server.id));
    const std::string& mark = GetMSG(kFeaturedMark);
    // A search for an empty string succeeds at position 0, so without the check for an empty mark
    // a blank message would make each server featured.
    const bool featured = !mark.empty() && server.name.find(mark) != std::string::npos;
    const bool closed = status == GetMSG(Msg::kServerMaintenance);
    const bool normal = status == GetMSG(Msg::kServerNormal);
    // Featured wins over the status text. A text that is neither the maintenance nor the normal
    // message counts as Troubled.
    m_status = featured ? Status::Featured : closed ? Status::Maintenance : normal ? Status::Normal : Status::Troubled;

    SetText(kZone, LaunchView1::ZoneText(server));
    SetText(kName, server.name);
    SetText(kStatus, status);
    SetWidgetVisible(kStatus, !featured);
    Get(kStatus).setColor(closed ? kMaintenanceColor : normal ? kNormalColor : kTroubledColor);
    for (const CellTag tag : {kZone, kName}) Get(tag).setColor(featured ? kFeaturedColor : kInkColor);
}

bool ServerListView::init() {
    const ParserManager* tables = ParserManager::singleton();
    // This lookup goes by the saved serial number, not by a row index. When no row has that
    // number, the two labels are left as they are.
    if (const auto* chosen = tables->Get_RES_SERVER_LIST_Data(m_launch.getServerSerialNumber())) {
        SetText(kChosenName, chosen->name);
        SetText(kChosenZone, LaunchView1::ZoneText(*chosen));
    }
    const auto fill = [](ServerListCellView& cell, int index) {
        if (const auto* server = ServerAt(index)) cell.InitView(*server);
    };
    auto* list = RowList<ServerListCellView>::In(Get(kList), fill, {.columns = 2, .gap = 10});
    list->OnTapped([this](ServerListCellView& cell, int index) { HeadClicked(cell, index); });
    list->SetCount(static_cast<int>(tables->Get_RES_SERVER_LIST_Size()));
    AddScrollViewTopBottomBorder(*list);
    return true;
}

void ServerListView::OnTap(int tag) {
    if (tag == kClose) m_launch.CloseServerListView();
}

void ServerListView::HeadClicked(const ServerListCellView& cell, int index) {
    const auto* server = ServerAt(index);
    if (!server) return;
    // Returning here leaves the launch screen's choice unchanged and does not close the list.
    if (cell.getStatus() == ServerListCellView::Status::Maintenance) return ServerMaintainView::OpenMaintenanceNotice();
    m_launch.ChooseServer(server->id);
    m_launch.CloseServerListView();
    m_launch.Refresh();
}
