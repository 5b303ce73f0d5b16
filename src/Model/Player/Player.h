#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Common/Engine.h"
#include "Model/Protocol/BattleTypes.h"
#include "Model/Protocol/HeroTypes.h"
#include "Model/Protocol/StoredValues.h"
#include "Platform/Payment/PayOrderInfo.h"

class ActivityManager;
class BattleRecordManager;
class ChatMsgManager;
class Friend;
class FriendManager;
class Hero;
class ItemManager;
class MailManager;
class MissionManager;
class NWRcdFile_1_1;
template <class File>
class NWRcdT;
class PictorialialManager;
class RewardManager;
class StatusManager;
class SystemMsgManager;
class TimeLostManager;
struct ClimbBattleResult;
struct _tagCLIENT_CHARACTER_PART_PACKET;
struct _tagCLIENT_PLAYER_INFO_PACKET;
struct _tagRES_PLAYER;
struct tagFRIENDADDREQUESTION;

// The logged-in role: its values, its heroes and the managers of what it owns.
class Player : public Object {
public:
    static constexpr float kRegenerationSeconds = 300.0f;  // for a point of stamina, and for a skill point
    static constexpr uint32_t kNoBattleMap = 99;

    static Player* singleton();

    // Logout: forgets the role and every model that belongs to it. The stored values stay until the server replaces
    // them.
    void Release();
    // Forgets the login, but not the role.
    void KickOut();
    // Ends the application.
    void shutDown();
    // Once a frame: the countdowns, the statuses and stamina.
    void Update(float dt);

    void SerializeInfo(const _tagCLIENT_PLAYER_INFO_PACKET& packet);
    // Only the first character of a login is kept; it stands in for the role's id and name until those are known.
    void SerializeCharacterPart(const _tagCLIENT_CHARACTER_PART_PACKET& packet);
    uint32_t SelectCharacter() const { return m_role.characterId; }
    std::string FindSelectCharacter(uint32_t id) const { return id == m_role.characterId ? m_role.characterName : ""; }

    uint32_t GetRoleID() const { return m_role.id != 0 ? m_role.id : m_role.characterId; }
    void SetRoleID(uint32_t id) { m_role.id = id; }
    const std::string& GetRoleName() const { return m_role.name.empty() ? m_role.characterName : m_role.name; }
    void SetRoleName(std::string name) { m_role.name = std::move(name); }
    uint32_t GetRoleHead() const { return m_role.headCode; }
    void SetRoleHead(uint32_t code) { m_role.headCode = code; }

    uint8_t GetRoleLevel() const { return m_role.level; }
    void SetRoleLevel(uint8_t level);
    void RoleUpgrade(uint8_t levels);
    // The row of "player" for the role's level; null when there is none.
    const _tagRES_PLAYER* getResPlayer() const { return m_role.levelRow; }
    uint32_t GetRoleExp() const { return m_role.exp; }
    void SetRoleExp(uint32_t exp) { m_role.exp = exp; }
    void ChangeRoleExp(uint32_t value, eOPERATE operation);

    // Stamina. It regenerates up to the level's cap; gifts and purchases can take it further.
    uint16_t GetRoleExecution() const { return m_role.stamina; }
    uint16_t GetRoleMaxExecution() const;
    uint16_t GetRoleMaxExecutionAfterExtern() const;
    void ChangeRoleExecution(uint16_t value, eOPERATE operation);
    uint16_t MaxExecutionPurchaseOneDay() const;
    float getExecutionTime() const { return m_role.staminaCountdown; }
    void setExecutionTime(float seconds) { m_role.staminaCountdown = seconds; }
    float getSkillTime() const { return m_role.skillCountdown; }
    void setSkillTime(float seconds) { m_role.skillCountdown = seconds; }

    // Money. The Change operations stay within bounds and save the role data file.
    uint32_t GetSilverCoin() const { return m_role.silver; }
    void SetSliverCoin(uint32_t silver) { m_role.silver = silver; }
    void ChangeSilverCoin(uint32_t value, eOPERATE operation);
    uint32_t GetRoleToken() const { return m_role.tokens; }
    void SetRoleToken(uint32_t tokens) { m_role.tokens = tokens; }
    void ChangeRoleToken(uint32_t value, eOPERATE operation);
    uint32_t GetRoleTokenRecord() const { return m_role.tokenRecord; }
    void SetRoleTokenRecord(uint32_t total) { m_role.tokenRecord = total; }

    uint8_t GetRoleVipType() const { return m_role.vipLevel; }
    // Derives the VIP level from the recharge total.
    void SetRoleVipType();
    bool GetVIPSwitch() const { return m_role.vipSwitch; }
    void SetVIPSwitch(bool on) { m_role.vipSwitch = on; }

    // The highest level that a hero may reach.
    uint8_t GetRoleHeroLimit() const;
    void ChangeRoleHeroLimit(uint8_t value, eOPERATE operation);
    uint8_t GetExternFriendLimit() const { return m_role.extraFriendLimit; }
    uint32_t GetFactionSkillAddVal(eHERO_ADDVAL_TYPE type) const;

    // Stored values. An unknown index reads as 0, or as 255 for the states, and takes no changes.
    uint32_t GetDWORDVAL(eUSERDWORDVAL_TYPE index) const;
    void SetDWORDVAL(eUSERDWORDVAL_TYPE index, uint32_t value);
    // Byte 0 is the least significant.
    uint8_t GetDWORDVAL_BYTE(eUSERDWORDVAL_TYPE index, uint32_t position) const;
    void SetDWORDVAL_BYTE(eUSERDWORDVAL_TYPE index, uint32_t position, uint8_t value);
    uint16_t GetWORDVAL(eUSERWORDVAL_TYPE index) const;
    void SetWORDVAL(eUSERWORDVAL_TYPE index, uint16_t value);
    uint8_t GetDailyState(eDAILYSTATE_TYPE index) const;
    void SetDailyState(eDAILYSTATE_TYPE index, uint8_t value);
    void AddDailyState(eDAILYSTATE_TYPE index, uint8_t amount);
    uint8_t GetOtherState(eOTHERSTATE_TYPE index) const;
    void SetOtherState(eOTHERSTATE_TYPE index, uint8_t value);
    void AddOtherState(eOTHERSTATE_TYPE index, uint8_t amount);
    uint32_t GetFriendlyArmyID() const;
    bool GetFriendCopyFightingLoseFlag() const { return GetOtherState(eOTHERSTATE_TYPE::FriendCopyLost) != 0; }
    void SetFriendCopyFightingLoseFlag() { SetOtherState(eOTHERSTATE_TYPE::FriendCopyLost, 1); }

    // Heroes, in the order they came.
    void AddHero(Hero* hero);
    const std::vector<Ref<Hero>>& GetHeroList() const { return m_heroes; }
    size_t GetHeroListNum() const { return m_heroes.size(); }
    Hero* GetHeroInfoFormHeroListByIndex(size_t index) const;
    uint32_t GetHeroTypeCodeFromHeroListByIndex(size_t index) const;
    Hero* GetHeroInfoFormHeroListByID(uint32_t heroId) const;
    // -1 for a hero that the player lacks.
    int GetHeroIndexFromeHeroListByID(uint32_t heroId) const;
    Hero* GetHeroInfoFromHeroListByHeroTypeCode(uint32_t heroId) const { return GetHeroInfoFormHeroListByID(heroId); }
    Hero* GetHeroInfoFromHeroListByHeroTypeCode(uint32_t heroId, uint8_t level) const;
    // False for an empty list.
    bool IsGetAllHeroInVec(std::span<const uint32_t> heroIds) const;
    // The hero leaves every line-up too; the object lasts to the end of the frame.
    bool DelHeroFromHeroListByID(uint32_t heroId);
    bool DelHeroFromHeroListByIndex(size_t index);

    // Red points
    bool HasItemToEquip() const;
    bool HasHeroCanAdvance() const;
    bool HasHeroCanAddStar() const;
    bool HasHeroToCall() const;
    bool HasMissionToCommit() const;
    bool HasDailyMissionToCommit() const;

    // The ZorevEvadid climb. Stages are counted from 1.
    bool IsNoisyStageOpen(int stage) const;
    uint8_t GetLatestOpenStageIdx() const { return GetOtherState(eOTHERSTATE_TYPE::ClimbBoxesOpened); }
    uint8_t GetZorevEvadidCurrentStage() const;
    uint8_t GetZorevEvadidCurrentLev() const;
    // Reads the role's file first, if this login has not yet.
    NWRcdT<NWRcdFile_1_1>* GetNoisyWelkenRecord();
    void LoadZorevEvadidRecord();
    void SaveZorevEvadidRecord();
    bool IsNWRcdLoaded() const { return m_role.climbLoaded; }
    void SetReloadNWRFile() { m_role.climbLoaded = false; }
    const std::string& GetNWRcdFileName();
    void setRecreateNWRFileName() { m_role.climbFileName.clear(); }
    bool IsHeroDeadInNoisyWelken(uint32_t heroId);
    // After a decided battle of the climb. The fallen leave the climb's line-up, which is saved.
    void UpdateNoisyWelkenRecord(int stage, const ClimbBattleResult& battle);

    // Paying
    const std::string& GetPayOrderSerial() const { return m_payOrderSerial; }
    void SetPayOrderSerial(std::string serial) { m_payOrderSerial = std::move(serial); }
    const _PAY_ORDER_INFO& GetCachedPayOrder() const { return m_cachedPayOrder; }
    void CachePayOrder(const _PAY_ORDER_INFO& order) { m_cachedPayOrder = order; }
    // In percent.
    uint8_t GetChargeRate() const { return m_role.chargeRate; }
    void SetChargeRate(uint8_t rate) { m_role.chargeRate = rate; }
    bool IsOpeningMall() const { return m_role.openingMall; }
    void SetMallOpening(bool opening) { m_role.openingMall = opening; }

    // What screens remember between visits
    bool getFirstStart() const { return m_firstStart; }
    void setFirstStart(bool first) { m_firstStart = first; }
    bool getAddSpeed() const { return m_battleSpeedUp; }
    void setAddSpeed(bool on) { m_battleSpeedUp = on; }
    // When the role entered the world, in seconds since the epoch.
    int64_t getCurOnLineTime() const { return m_role.onlineSince; }
    void setCurOnLineTime(int64_t seconds) { m_role.onlineSince = seconds; }
    const std::string& getInvitationCode() const { return m_role.invitationCode; }
    void setInvitationCode(std::string code) { m_role.invitationCode = std::move(code); }
    uint32_t getPreBattleMapNum() const { return m_role.lastNormalMap; }
    void setPreBattleMapNum(uint32_t firstStageId) { m_role.lastNormalMap = firstStageId; }
    uint32_t getPreBattleMapNumJingYing() const { return m_role.lastEliteMap; }
    void setPreBattleMapNumJingYing(uint32_t firstStageId) { m_role.lastEliteMap = firstStageId; }
    BATTLE_FILTER_TYPE getPreBattleType() const { return m_role.lastCampaign; }
    void setPreBattleType(BATTLE_FILTER_TYPE type) { m_role.lastCampaign = type; }
    uint32_t getSummonFreeNorTime() const { return m_role.freeNormalSummonTime; }
    void setSummonFreeNorTime(uint32_t time) { m_role.freeNormalSummonTime = time; }
    uint32_t getSummonFreeJYTime() const { return m_role.freeEliteSummonTime; }
    void setSummonFreeJYTime(uint32_t time) { m_role.freeEliteSummonTime = time; }
    float getSummonPassedTime() const { return m_role.summonPassedTime; }
    void setSummonPassedTime(float seconds) { m_role.summonPassedTime = seconds; }
    uint8_t getElfShrineRoleLevel() const { return m_role.elfShrineLevel; }
    void setElfShrineRoleLevel(uint8_t level) { m_role.elfShrineLevel = level; }

    // The managers last as long as the process.
    MissionManager* GetMisssionManager() const;
    ActivityManager* GetActivityManager() const;
    FriendManager* GetFriendManager() const;
    ItemManager* GetItemManager() const;
    StatusManager* GetStatusManager() const;
    PictorialialManager* GetPictorialialManager() const;
    SystemMsgManager* GetSystemMsgManager() const;
    ChatMsgManager* GetChatMsgManager() const;
    BattleRecordManager* GetBattleRecordManager() const;
    MailManager* GetMailManager() const;
    RewardManager* GetRewardManager() const;
    TimeLostManager* GetTimeLostManager() const;

    // Short cuts to the friend manager
    bool AddFriend(Friend* added);
    bool DelFriend(uint32_t roleId);
    uint16_t GetFriendNum() const;
    Friend* FindFriendByIndex(size_t index) const;
    Friend* FindFriendByID(uint32_t roleId) const;
    Friend* FindFriendByName(std::string_view name) const;
    bool AddFriendRequestion(const tagFRIENDADDREQUESTION& request);
    bool DelFriendRequestion(uint32_t roleId);
    uint16_t GetFriendRequestionNum() const;
    const tagFRIENDADDREQUESTION* FindFriendRequestionByIndex(size_t index) const;
    const tagFRIENDADDREQUESTION* FindFriendRequestionByID(uint32_t roleId) const;
    const tagFRIENDADDREQUESTION* FindFriendRequestionByName(std::string_view name) const;
    void ClearFriendAddRequestionList();

private:
    // Everything here goes back to these values at logout.
    struct Role {
        uint32_t characterId = 0;
        std::string characterName;
        uint32_t id = 0;
        std::string name;
        uint32_t headCode = 0;
        uint8_t level = 0;
        const _tagRES_PLAYER* levelRow = nullptr;
        uint32_t exp = 0;
        uint16_t stamina = 0;
        float staminaCountdown = kRegenerationSeconds;
        float skillCountdown = kRegenerationSeconds;
        uint32_t silver = 0;
        uint32_t tokens = 0;
        uint32_t tokenRecord = 0;
        uint8_t vipLevel = 0;
        bool vipSwitch = false;
        uint8_t heroLimit = 0;  // 0 = as the level row says
        uint8_t extraFriendLimit = 0;

        bool climbLoaded = false;
        std::string climbFileName;
        uint8_t chargeRate = 100;
        bool openingMall = false;
        int64_t onlineSince = 0;
        std::string invitationCode;
        uint32_t lastNormalMap = kNoBattleMap;
        uint32_t lastEliteMap = kNoBattleMap;
        BATTLE_FILTER_TYPE lastCampaign = BATTLE_FILTER_TYPE::None;
        uint32_t freeNormalSummonTime = 0;
        uint32_t freeEliteSummonTime = 0;
        float summonPassedTime = 0;
        uint8_t elfShrineLevel = 1;
    };
    struct Managers;

    Player();
    ~Player() override;

    void Init();
    void TakeLevel(uint8_t level);
    void SaveRoleData() const;
    void StepOneSecond();
    NWRcdT<NWRcdFile_1_1>& ClimbRecord() const;

    Role m_role;
    std::vector<Ref<Hero>> m_heroes;
    std::unique_ptr<Managers> m_managers;

    std::array<uint32_t, kDwordValueCount> m_dwordValues{};
    std::array<uint16_t, kWordValueCount> m_wordValues{};
    std::array<uint8_t, kDailyStateCount> m_dailyStates{};
    std::array<uint8_t, kOtherStateCount> m_otherStates{};
    float m_unspentSeconds = 0;

    bool m_firstStart = true;
    bool m_battleSpeedUp = false;
    std::string m_payOrderSerial;
    _PAY_ORDER_INFO m_cachedPayOrder;
};
