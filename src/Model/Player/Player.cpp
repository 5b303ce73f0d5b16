// The player's life cycle and the managers it owns.
#include "Model/Player/Player.h"

#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Activity/ActivityManager.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Battle/Scene.h"
#include "Model/Chat/ChatMsgManager.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Escort/HuSongMgr.h"
#include "Model/Faction/FactionFightEnemyDataManager.h"
#include "Model/Faction/FactionManager.h"
#include "Model/Faction/FactionSkillManager.h"
#include "Model/Friend/FriendManager.h"
#include "Model/Item/ItemManager.h"
#include "Model/Mail/MailManager.h"
#include "Model/Mail/SystemMsgManager.h"
#include "Model/Mission/MissionManager.h"
#include "Model/Pictorial/PictorialialManager.h"
#include "Model/Player/TimeLostManager.h"
#include "Model/Pray/PrayMgr.h"
#include "Model/Ranking/RankingListManager.h"
#include "Model/Reward/RewardManager.h"
#include "Model/Reward/VipGiftBagManager.h"
#include "Model/Stage/BattleRecordManager.h"
#include "Model/Status/StatusManager.h"
#include "Model/Team/Team.h"
#include "Network/NetManager.h"
#include "Scene/Stage.h"
#include "Services/Settings.h"

// Defined here so that Player.h can do with forward declarations. The members are held by value,
// so their addresses stay the same for as long as the player lives.
struct Player::Managers {
    MissionManager missions;
    ActivityManager activities;
    FriendManager friends;
    ItemManager bag;
    StatusManager statuses;
    PictorialialManager collection;
    SystemMsgManager systemMessages;
    ChatMsgManager chat;
    BattleRecordManager stages;
    MailManager mail;
    RewardManager rewards;
    TimeLostManager timeLost;
    NWRcdT<NWRcdFile_1_1> climb;
};

// The first call builds the player. Nothing that runs in the constructor, the managers' own
// constructors included, may call this, since entering the initialization of a local static again
// is undefined behaviour.
Player* Player::singleton() {
    // The reference is never let go, so that call-backs can hold and drop the player like any other object.
    static const auto* const instance = new Ref<Player>(new Player);
    return instance->get();
}

Player::Player() : m_managers(std::make_unique<Managers>()) {
    Init();
}

// Defaulted here and not in the header, because unique_ptr needs the complete Managers type to
// delete it.
Player::~Player() = default;

// Shared by the constructor and logout. The speed-up is read from the settings again, so a value
// given only to setAddSpeed is lost at logout. The heroes and managers are not touched here.
void Player::Init() {
    m_role = {};
    m_battleSpeedUp = Settings::instance().getBool("addspeed");
}

// Empties the models in place and does not rebuild them, so manager pointers held elsewhere stay
// valid while the tasks or entries inside them go. A manager added to Managers needs its own line
// here, or its data passes to the next role. The pay order and the first-start flag are kept.
void Player::Release() {
    // This comes first, so GetRoleID already gives 0 while the models below are released; a file
    // name built from it there would not be the old role's.
    Init();
    Team::singleton()->Release();
    Scene::singleton()->Choices() = {};
    // Drops the player's references only; a hero lives on while another Ref holds it.
    m_heroes.clear();

    m_managers->missions.Release();
    m_managers->activities.Release();
    m_managers->friends.Release();
    m_managers->bag.Release();
    m_managers->statuses.Release();
    m_managers->collection.Release();
    m_managers->systemMessages.Release();
    m_managers->chat.Release();
    m_managers->stages.Release();
    m_managers->mail.Release();
    m_managers->rewards.Release();
    m_managers->timeLost.Release();
    // Init has already set climbLoaded to false, so the emptied record does not pass for a loaded
    // one.
    m_managers->climb.Clear();
    // The next role may be on another server, with a plan of its own.
    ParserManager::singleton()->Release_RES_KAIFU_7DAYPRIZE2_CLIENT();

    // These models are singletons outside Managers, but they hold data of the role or its server
    // session and have to be emptied with it.
    ArenaManager::singleton()->Release();
    FactionFightEnemyDataManager::singleton()->Release();
    FactionManager::singleton()->Release();
    FactionSkillManager::singleton()->ClearData();
    HuSongMgr::singleton()->Release();
    PrayMgr::singleton()->Release();
    RankingListManager::singleton()->Release();
    VipGiftBagManager::singleton()->ClearTimesAndCDTimes();
    VipGiftBagManager::singleton()->ClearPrizeItemAndNum();
}

// Clears the account's credentials and status and the chosen game server. The role, its heroes and
// its managers stay until Release, which is a separate call.
void Player::KickOut() {
    Account* account = Account::singleton();
    account->SetAccount({});
    account->SetPassword({});
    account->SetAccountID(0);
    account->SetPermitCode({});
    account->SetAccountStatus(eACCOUNT_STATUS_TYPE::None);
    NetManager::singleton()->SetGameServerInfo({}, 0);
}

// Leaves the quit to Stage; neither Release nor KickOut is called here.
void Player::shutDown() {
    Stage::instance().requestQuit();
}

// Gives the record as it stands, without looking at climbLoaded. It can be changed through a const
// Player, because const does not reach through the unique_ptr.
NWRcdT<NWRcdFile_1_1>& Player::ClimbRecord() const {
    return m_managers->climb;
}

// Like the getters below, never null, and the same pointer before and after a logout. Only the
// manager itself is that lasting: Release clears the tasks, and with them any Mission pointer
// taken from here.
MissionManager* Player::GetMisssionManager() const {
    return &m_managers->missions;
}

ActivityManager* Player::GetActivityManager() const {
    return &m_managers->activities;
}

FriendManager* Player::GetFriendManager() const {
    return &m_managers->friends;
}

ItemManager* Player::GetItemManager() const {
    return &m_managers->bag;
}

StatusManager* Player::GetStatusManager() const {
    return &m_managers->statuses;
}

PictorialialManager* Player::GetPictorialialManager() const {
    return &m_managers->collection;
}

SystemMsgManager* Player::GetSystemMsgManager() const {
    return &m_managers->systemMessages;
}

ChatMsgManager* Player::GetChatMsgManager() const {
    return &m_managers->chat;
}

BattleRecordManager* Player::GetBattleRecordManager() const {
    return &m_managers->stages;
}

MailManager* Player::GetMailManager() const {
    return &m_managers->mail;
}

TimeLostManager* Player::GetTimeLostManager() const {
    return &m_managers->timeLost;
}

RewardManager* Player::GetRewardManager() const {
    return &m_managers->rewards;
}

// The friend calls from here on add no checks of their own; results for unknown ids, names or
// indexes are the friend manager's.
bool Player::AddFriend(Friend* added) {
    return m_managers->friends.AddFriend(added);
}

bool Player::DelFriend(uint32_t roleId) {
    return m_managers->friends.DelFriend(roleId);
}

uint16_t Player::GetFriendNum() const {
    return m_managers->friends.GetFriendNum();
}

Friend* Player::FindFriendByIndex(size_t index) const {
    return m_managers->friends.FindFriendByIndex(index);
}

Friend* Player::FindFriendByID(uint32_t roleId) const {
    return m_managers->friends.FindFriendByID(roleId);
}

Friend* Player::FindFriendByName(std::string_view name) const {
    return m_managers->friends.FindFriendByName(name);
}

// Requests live in the same manager as the friends. Nothing here turns a request into a friend or
// removes it once answered, so those are separate calls.
bool Player::AddFriendRequestion(const tagFRIENDADDREQUESTION& request) {
    return m_managers->friends.AddFriendRequestion(request);
}

bool Player::DelFriendRequestion(uint32_t roleId) {
    return m_managers->friends.DelFriendRequestion(roleId);
}

uint16_t Player::GetFriendRequestionNum() const {
    return m_managers->friends.GetFriendRequestionNum();
}

const tagFRIENDADDREQUESTION* Player::FindFriendRequestionByIndex(size_t index) const {
    return m_managers->friends.FindFriendRequestionByIndex(index);
}

const tagFRIENDADDREQUESTION* Player::FindFriendRequestionByID(uint32_t roleId) const {
    return m_managers->friends.FindFriendRequestionByID(roleId);
}

const tagFRIENDADDREQUESTION* Player::FindFriendRequestionByName(std::string_view name) const {
    return m_managers->friends.FindFriendRequestionByName(name);
}

// Calls for the requests alone to be cleared; logout goes through the friend manager's Release
// instead.
void Player::ClearFriendAddRequestionList() {
    m_managers->friends.ClearFriendAddRequestionList();
}
