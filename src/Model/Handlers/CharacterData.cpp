// The whole role, as the game server pushes it on entering, and its timed statuses.

#include "Model/Activity/ActivityManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Handlers/Refresh.h"
#include "Model/Handlers/TakeHero.h"
#include "Model/Item/ItemManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Pictorial/PictorialialManager.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/RoleReplies.h"
#include "Model/Protocol/SyncReplies.h"
#include "Model/Reward/RewardManager.h"
#include "Model/Status/StatusManager.h"
#include "Model/Team/Team.h"
#include "Network/PacketHandler.h"
#include "View/Framework/GuiMgr.h"
#include "View/Player/PlayerUpgrade.h"
#include "View/Stage/FightInfoView.h"
#include "View/Stage/SweepResultView.h"

namespace HandlerFromGameServer {
namespace {

// Stores the player's own data and then redraws what shows it. The refresh calls are given no
// data, so they must stay behind SerializeInfo.
void OnCG_CHARINFO_PROPERTY_G2C_CMD(const Received<MSG_CG_CHARINFO_PROPERTY_G2C_CMD>& push) {
    const auto* info = push.Record<_tagCLIENT_PLAYER_INFO_PACKET>();
    // Without the record nothing changes, not even the role id, which stands in the message
    // outside the record.
    if (!info) return;
    Player::singleton()->SetRoleID(push->roleId);
    Player::singleton()->SerializeInfo(*info);
    RefreshTitleBar();
    RefreshFightInfo();
    RefreshPlayerInfo();
    RefreshEliteButton();
}

void OnCG_CHARINFO_HERO_G2C_CMD(const Received<MSG_CG_CHARINFO_HERO_G2C_CMD>& push) {
    // Heroes are taken in one at a time through the shared TakeHero, and an empty list changes
    // nothing.
    for (const auto& packet : push.Records<_tagCLIENT_HERO_PACKET>(push->count)) TakeHero(packet);
}

void OnCG_CHARINFO_TEAM_G2C_CMD(const Received<MSG_CG_CHARINFO_TEAM_G2C_CMD>& push) {
    // The team goes over as the whole message, since it is not sent as a list of records.
    Team::singleton()->InitTeam(*push);
}

// Merges the list into the missions held. If 7 is known and the push brings 7 and 9, then 7 is
// updated in place and 9 is added; a mission that the push does not name stays.
void OnCG_CHARINFO_MISSION_G2C_CMD(const Received<MSG_CG_CHARINFO_MISSION_G2C_CMD>& push) {
    MissionManager* missions = Player::singleton()->GetMisssionManager();
    for (const auto& packet : push.Records<_tagCLIENT_MISSION_INFO_PACKET>(push->count)) {
        // Looked up first, so that a list pushed again does not add the same mission twice.
        if (Mission* known = missions->FindMission(packet.id)) {
            known->SerializeInfo(packet);
        } else {
            missions->AddMission(Mission(packet));
        }
    }
}

void OnCG_CHARINFO_ACTIVITY_G2C_CMD(const Received<MSG_CG_CHARINFO_ACTIVITY_G2C_CMD>& push) {
    for (const auto& packet : push.Records<_tagCLIENT_ACTIVITY_INFO_PACKET>(push->count)) {
        // No lookup here: the manager is handed the record and sorts out new and known activities
        // itself.
        Player::singleton()->GetActivityManager()->SerializeInfo(packet);
    }
}

// The same merge as for missions, with the role id as the key. A known friend keeps its object and
// just takes the new values, so a repeated push adds no second entry.
void OnCG_CHARINFO_FRIENDIDLIST_G2C_CMD(const Received<MSG_CG_CHARINFO_FRIENDIDLIST_G2C_CMD>& push) {
    FriendManager* friends = Player::singleton()->GetFriendManager();
    for (const auto& packet : push.Records<_tagCLIENT_FRIENDID_INFO_PACKET>(push->count)) {
        if (Friend* known = friends->FindFriendByID(packet.roleId)) {
            known->SerializeInfo(packet);
        } else {
            // Friends are handed over as objects created with make, while missions and items are
            // passed by value.
            friends->AddFriend(make<Friend>(packet));
        }
    }
}

// Merges by the id of the item, not by its kind. Items that the push leaves out remain in the bag,
// so this handler cannot remove anything.
void OnCG_CHARINFO_ITEM_G2C_CMD(const Received<MSG_CG_CHARINFO_ITEM_G2C_CMD>& push) {
    ItemManager* bag = Player::singleton()->GetItemManager();
    for (const auto& packet : push.Records<_tagCLIENT_ITEM_INFO_PACKET>(push->count)) {
        if (Item* known = bag->FindItem(packet.id)) {
            known->SerializeInfo(packet);
        } else {
            bag->AddItem(Item(packet));
        }
    }
}

// The statuses go to the manager as one list, and unlike the mails they do so even when the list
// is empty.
void OnCG_CHARINFO_STATUS_G2C_CMD(const Received<MSG_CG_CHARINFO_STATUS_G2C_CMD>& push) {
    Player::singleton()->GetStatusManager()->SerializeInfo(push.Records<_tagCLIENT_STATUS_INFO_PACKET>(push->count));
}

void OnCG_CHARINFO_MAIL_G2C_CMD(const Received<MSG_CG_CHARINFO_MAIL_G2C_CMD>& push) {
    const auto mails = push.Records<_tagCLIENT_MAIL_INFO_PACKET>(push->count);
    // An empty list does not reach the manager, so the mails already held are left alone.
    if (!mails.empty()) Player::singleton()->GetMailManager()->SerializeInfo(mails);
}

// Registered although there is nothing to do, so the message has a handler when it arrives.
void OnCG_CHARINFO_REQUEST_COMPENSATION_G2C(const Received<MSG_CG_CHARINFO_REQUEST_COMPENSATION_G2C>&) {}

// Just the number of rewards arrives here; no reward records are read.
void OnCG_CHARINFO_REWARD_NUM_G2C_CMD(const Received<MSG_CG_CHARINFO_REWARD_NUM_G2C_CMD>& push) {
    Player::singleton()->GetRewardManager()->setALLItemNum(push->count);
}

// Handed over as one list, like the statuses, with no test for an empty one.
void OnCG_CHARINFO_HERO_PICTORIAL_G2C_CMD(const Received<MSG_CG_CHARINFO_HERO_PICTORIAL_G2C_CMD>& push) {
    Player::singleton()->GetPictorialialManager()->SerializeInfo(
        push.Records<_tagCLIENT_PICTORIAL_INFO_PACKET>(push->count));
}

// The old and new level and stamina both come with the message, so the pop-up does not depend on
// whether the player's properties have been updated yet.
void OnCG_CHARINFO_UPGRADE_G2C(const Received<MSG_CG_CHARINFO_UPGRADE_G2C>& push) {
    RefreshFightInfo();
    // A sweep's result list shows the level-up itself, when it closes.
    const FightInfoView* info = GuiMgr::Find<FightInfoView>();
    // Both screens must be open for the pop-up to be left out; a sweep result without the fight
    // info does not hold it back.
    if (info && GuiMgr::Find<SweepResultView>()) return;
    PlayerUpgrade::ShowObject(push->oldLevel, push->newLevel, push->oldStamina, push->newStamina);
}

// Attaches a timed status with the time it has left, not with its full length or its end.
void OnCG_STATUS_ATTACH_G2C_CMD(const Received<MSG_CG_STATUS_ATTACH_G2C_CMD>& push) {
    Player::singleton()->GetStatusManager()->AttachStatus(Status(push->statusId, push->remainingTime));
}

void OnCG_STATUS_DETACH_G2C_CMD(const Received<MSG_CG_STATUS_DETACH_G2C_CMD>& push) {
    Player::singleton()->GetStatusManager()->DetachStatus(push->statusId);
}

// Handled as an incoming message in spite of the C2G in its name. It resets the time left of a
// status that is already attached.
void OnCG_STATUS_UPDATE_C2G_CMD(const Received<MSG_CG_STATUS_UPDATE_C2G_CMD>& push) {
    Status* status = Player::singleton()->GetStatusManager()->FindStatus(push->statusId);
    // An unknown status is ignored and not attached, since attaching has its own message.
    if (status) status->SetRemainingTime(push->remainingTime);
}

// Registers the handlers at start-up. They answer pushes, so none of them closes a waiting view.
const bool kRegistered = PacketHandler::_ResisterHandler_CG<
    OnCG_CHARINFO_PROPERTY_G2C_CMD, OnCG_CHARINFO_HERO_G2C_CMD, OnCG_CHARINFO_TEAM_G2C_CMD,
    OnCG_CHARINFO_MISSION_G2C_CMD, OnCG_CHARINFO_ACTIVITY_G2C_CMD, OnCG_CHARINFO_FRIENDIDLIST_G2C_CMD,
    OnCG_CHARINFO_ITEM_G2C_CMD, OnCG_CHARINFO_STATUS_G2C_CMD, OnCG_CHARINFO_MAIL_G2C_CMD,
    OnCG_CHARINFO_REQUEST_COMPENSATION_G2C, OnCG_CHARINFO_REWARD_NUM_G2C_CMD, OnCG_CHARINFO_HERO_PICTORIAL_G2C_CMD,
    OnCG_CHARINFO_UPGRADE_G2C, OnCG_STATUS_ATTACH_G2C_CMD, OnCG_STATUS_DETACH_G2C_CMD, OnCG_STATUS_UPDATE_C2G_CMD>();

}  // namespace
}  // namespace HandlerFromGameServer
