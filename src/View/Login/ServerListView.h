/*
 * Declares the list of servers and the cell for one of them. The list reads a tapped cell's
 * status, which the cell's InitView has set.
 */
#pragma once

#include "View/Framework/GameUILayer.h"

class LaunchView1;
struct _tagRES_SERVER_LIST;

class ServerListCellView : public Screen<ServerListCellView> {
public:
    enum class Status { Maintenance, Normal, Troubled, Featured };

    ServerListCellView() : Screen({.name = "ServerListCellView", .silent = true}) {}

    void InitView(const _tagRES_SERVER_LIST& server);
    Status getStatus() const { return m_status; }

private:
    // Maintenance until InitView has run, so a tap on an unfilled cell chooses no server.
    Status m_status = Status::Maintenance;
};

// The launch screen's choice of server.
class ServerListView : public Screen<ServerListView> {
public:
    explicit ServerListView(LaunchView1& launch)
        : Screen({.name = "ServerListView", .unique = true, .plainClose = true}), m_launch(launch) {}

private:
    bool init() override;
    void OnTap(int tag) override;
    void HeadClicked(const ServerListCellView& cell, int index);

    // Held by reference, so the launch screen has to outlive this list.
    LaunchView1& m_launch;
};
