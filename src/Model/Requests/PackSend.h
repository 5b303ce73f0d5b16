/*
 * Declares the one object through which features send requests, grouped by feature and implemented
 * in a source file per group. A method fills in a message, and the templates in Sending.h turn it
 * into bytes and pass it to one of the two packet senders, for the game or the login server. The
 * class has no data members: role, account, scene and chosen server are read from other singletons
 * at the time of the call, so those must be up to date first. Of the feature requests,
 * SendPrayPurchase alone tells its caller whether the request went out.
 */
#pragma once

#include "Model/Protocol/Version.h"
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// These types appear below only behind pointers and references, so a declaration is enough; code
// that reads their members has to include their own headers.
class Hero;
struct HUSONG_tag;
struct _NWK_HERO_INFO;
struct _tagRES_SHOP_GOODS;

// Defined by the features they belong to.
enum class eACTIVITY_CHECKPOINT : uint32_t;
// The underlying type written here must match the one in the enum's definition. It fixes the size,
// which is what allows these enums to be passed by value without their definition.
enum class eCHATMSG_LINK_TYPE : uint32_t;
enum class eCHATMSG_TYPE : uint32_t;
enum class eMONEY_TYPE : uint32_t;
enum class enFactionDinnerChooseType : uint32_t;
enum class enFactionDinnerGameResult : uint32_t;
// An unscoped enum can be declared ahead only with its underlying type given; this one is signed,
// unlike its neighbours.
enum eNEWBIE_GUIDE_TYPE : int32_t;
enum class eSceneType : uint32_t;
enum class eTYPE_MALL_VIEW : uint32_t;
enum class FACTION_FIGHT_STRONGHOLD_NUM : uint32_t;
enum class FACTION_FIGHT_TYPE : uint32_t;
enum class FACTION_TREE_CASTING_TYPE : uint32_t;
enum class FRIEND_TEAMINFO_TYPE : uint32_t;
// One byte wide, so the cast to uint8_t that the ranking requests make loses nothing.
enum class RankingList_Type : uint8_t;
enum class TEAM_TYPE : uint32_t;
namespace RC {
// Defined in full here, so a caller of SendFindFaction needs no other header for it. The values
// start at 1, which leaves 0 without a name.
enum class eFACTION_FIND_TYPE_SEND : uint32_t { OpenScreen = 1, Chat = 2, Login = 3 };
}

// Everything the client says to its servers, a method per request. Nothing waits for the answer, and texts that are
// too long for their field are cut.
class PackSend {
public:
    static PackSend* singleton();

    // The number of the chosen game server; 0 before one is chosen.
    static uint16_t GetServerSerialNumber();

    // In the game world, a failure shows the player a tip.
    bool _SendPacket2GameServer(std::span<const uint8_t> body);
    // A failure shows no tip here and is told only by the return value, which SendToLogin drops.
    bool _SendPacket2LoginServer(std::span<const uint8_t> body);

    // Login server
    void sendVersionExplore(uint16_t channel, std::string_view appVersion, std::string_view resourceVersion);
    // Takes one version as text, with no channel.
    void sendServerStatusExplore(std::string_view version);
    void SendRequestServerList();
    // Takes the name and password from Account, so they must be stored there before the call.
    void SendAccountLogin();
    // Reads the same stored name and password as SendAccountLogin, but names no game server and no
    // resource version.
    void SendCheckAccount();
    // The name and password come from the arguments, and this call does not store them in Account.
    // A later SendAccountLogin therefore needs them put there separately.
    void SendAccounRegister(std::string_view account, std::string_view password, std::string_view note);
    // Identifies the player by the role id that Player holds, so that id must be known by then.
    void SendAccountSwitch();
    // An empty `uid` falls back on the account name stored in Account; otherwise the name is made
    // from the uid.
    void SendAccountLoginSDK(int kind, std::string_view token, std::string_view uid);
    void SendTouristLogin();

    // Connection and role
    void sendEnterGameToGame();
    // Acts only while the account is in the game, and moves it to the background state. A second
    // call in a row therefore sends nothing and just logs the status.
    void sendEnterBackground();
    // The counterpart of sendEnterBackground: it acts only from the background state and puts the
    // account back in the game.
    void sendEnterForeground();
    // Names longer than 24 bytes are cut, not refused. With characters of three bytes that leaves
    // eight, so a ninth is dropped.
    void sendCreateRoleToGame(std::string_view name);
    // Besides asking to enter, this may rewrite the saved account on the device, so that it
    // remembers the name of the role picked.
    void sendRoleIDStartGameToGame(uint32_t roleId);
    // The kept requests (a battle's result, the tower's state, a line-up), once more on a rebuilt connection.
    void SendRecordedMsgs();
    // Cut to the same length as the name in sendCreateRoleToGame, so a role cannot get a longer
    // name by being renamed.
    void SendRequestChangeRoleName(std::string_view name);
    void SendRequestChangeRoleHeadCode(uint32_t headCode);
    // `targetId` is the role being asked about, not the one that asks.
    void SendRequestRoleCurrentDetailInfo(uint32_t targetId);
    void SendRequestMyInvitationCode();
    void SendRequestInputInvitationCode(std::string_view code);

    // Guide
    void SendGuideStepFinish(eNEWBIE_GUIDE_TYPE guideType, uint8_t step, bool skipped);
    void SendGuideReset(eNEWBIE_GUIDE_TYPE guideType);

    // Heroes and line-ups
    void SendTeamEditInfo(TEAM_TYPE teamType);
    void SendHeroStarUpgrade(uint32_t heroId);
    void SendRequestSkillUpgrade(const Hero* hero, uint32_t slot);
    void SendRequestHeroEquipment(uint32_t heroId, uint32_t itemId, uint32_t slot);
    // Takes no item id, unlike SendRequestHeroEquipment: the hero and the slot say what comes off.
    void SendRequestHeroUnEquipment(uint32_t heroId, uint32_t slot);
    void SendSummon(uint32_t heroId);
    void SendHeroAdvance(uint32_t heroId);
    void SendExpUse(uint32_t maxExp, uint32_t heroId, uint32_t itemId, uint32_t count);

    // Battles
    void SendRequestFight(eSceneType sceneType, uint32_t fightId, bool friendFirst, uint32_t enemyId,
                          FACTION_FIGHT_TYPE factionFightType, uint32_t teamId);
    // A kept request, so it may be sent once more after a reconnect. `heroStates` may be null, and
    // the hero entries then keep their default values.
    void SendExitScene(bool win, uint32_t deadCount, const std::vector<_NWK_HERO_INFO>* heroStates);
    // Carries the same outcome as SendExitScene but is not kept, so it is lost if the connection
    // is down.
    void SendExitSceneSynch(bool win, uint32_t deadCount, const std::vector<_NWK_HERO_INFO>* heroStates);
    // Discards the scene's battle-over data through ClearDataBattleOver before asking, so read
    // what is needed from it first.
    void SendRequestBattle();
    // The count is a single byte: a caller's 256 would arrive as 0.
    void SendRequestStartSweep(uint32_t stageId, uint8_t count);
    // Returns nothing in spite of its name; it sends the number of tickets to the game server.
    void GetSweepTime(uint32_t ticketCount);
    // Sends the message that resets the stage's fight number, so it is not a mere query.
    void SendRequestRestFightNumDaily(uint32_t stageId);

    // Mission
    void SendCommitMission(uint16_t missionId);

    // Friends
    void SendRequestAddFriend(std::string_view name);
    void SendRespondAddRequestion(uint32_t requesterId, uint32_t headCode, uint8_t level, std::string_view name,
                                  uint8_t answer);
    void SendRequestDelFriend(uint32_t friendId);
    void SendRequestLookUpFriendTeamInfo(uint32_t friendId, FRIEND_TEAMINFO_TYPE purpose);
    void SendRequestDownLoadAddRequestionList();
    void SendRequestAddListSize();
    void SendRequestSendExe(uint32_t friendId);
    void SendRequestGetExe(uint32_t friendId);
    void SendRequestGetAllExe();
    void SendRequestSendAllExe();
    void SendRequestRandFriend();
    void SendRequestOpenFriendCopyGuanKaMgrView(uint32_t friendId);
    void SendRequestResetFriendCopy();
    void SendRequestBuyFriendCopyTimes();
    void SendRequestGetFriendlyArmyPrize();
    void SendRequestSweepFriendCopy();
    void SendRequestCheckFriend(std::string_view name);

    // Setting
    void SendOpenNoticeSettingValue(uint32_t roleId, bool enabled);
    // Reads the token from Account, so call it once the token has been stored there.
    void SendDeviceToken();
    // Every one of the four texts must be present, or nothing is sent. An empty text counts as
    // present, so pass that for a field left blank.
    void SendFeedBack(uint32_t kind, std::optional<std::string_view> text, std::optional<std::string_view> phone,
                      std::optional<std::string_view> qq, std::optional<std::string_view> email);
    // The servers keep no feedback list, so these three send nothing.
    void SendFeedBackGet(uint32_t, uint32_t, uint8_t) {}
    void SendFeedBackDel(uint32_t) {}
    void SendFeedBackUpdate(uint32_t, uint8_t) {}

    // Item
    void SendSaleItem(uint32_t itemId, uint16_t count);
    // The count is 16 bits wide, as it is for a sale, so larger numbers wrap: 70000 would arrive
    // as 4464.
    void SendUseItem(uint32_t itemId, uint16_t count);
    void SendOpenChest(uint32_t itemId);
    void SendOpenActivityBox(uint32_t boxId);
    void SendMakeMaterialMake(uint32_t itemId, uint32_t count);
    void SendFeteItem(uint32_t slot, uint32_t heroId, std::span<const std::pair<uint32_t, uint16_t>> offerings);

    // Store
    void SendDiamondPuchase(uint32_t packageId);
    // The goods row of the shop that the buy is made in; the count is reported as a byte.
    void SendBuyCommodity(eTYPE_MALL_VIEW mallType, const _tagRES_SHOP_GOODS& goods, int slot);
    void SendMallRefresh(eTYPE_MALL_VIEW mallType, uint32_t price);
    void SendMallCanRefresh(eTYPE_MALL_VIEW mallType);
    void SendFactionChouJiang(uint8_t slot);
    void SendMallCDTime(eTYPE_MALL_VIEW mallType);
    void SendRequestAutoSell();
    void SendBuySkill(uint32_t price);
    void SendBuyArenaPKTimes(uint32_t price);
    void SendRequestDianShi();
    void SendPowerPurchase(uint32_t amount, uint16_t purchaseNumber);

    // Messages and chat
    void SendLoadMsgNum();
    void SendGetSystemMsg();
    void SendGetPrize(uint32_t prizeId, uint32_t unsent);
    void SendGetPrizeFlag(uint32_t targetId);
    void SendChatMsg(eCHATMSG_TYPE chatType, std::string_view text, uint32_t targetId, std::string_view targetName,
                     eCHATMSG_LINK_TYPE linkType, uint32_t linkId);

    // Activity
    void Send7DaysOnlinePrize(uint32_t planId);
    void SendActivityOpen();
    void SendActivityPrize(uint8_t type, uint8_t index, uint32_t activityId);
    void SendGetItemWithPrizeCode(std::string_view code);
    void SendActivityGetPrizeNew(uint32_t activityId);
    void SendActivityBuyItem(uint32_t activityId);

    // Mail
    void SendRequestObtainMailReward(uint32_t mailId);
    // Carries the mail's id alone; the caller does not pass the new status.
    void SendRequestChangeMailStatus(uint32_t mailId);
    void SendMailRefresh();

    // Arena
    void SendRequestCanPKWithArenaContestant(uint32_t contestantId, uint32_t targetId);
    void SendRequestChangeArenaPoint(uint32_t points, uint8_t flag, uint8_t kind);
    void SendRequestClearArenaPKCoolTime();
    void SendRequsetPKData(uint32_t reportId);
    void SendRequestDownloadArenaChallengeList();
    void SendRequestDownloadMyRanking();
    void SendRequestDownloadArenaRankingList(uint32_t page);
    void SendRequestPKWithArenaContestant(uint8_t kind, uint32_t contestantId, uint32_t targetId);
    void SendRequestDownloadArenaPKRecord();
    void SendRequestArenaTeamInfo(uint8_t kind, uint32_t targetId, uint32_t place);
    // Hands a replay to the uploader, which sends it in chunks.
    void SendArenaPKData(uint32_t reportId, std::string_view replay);
    // The arena is always open, so this sends nothing.
    void SendArenaActivityRequest(eACTIVITY_CHECKPOINT) {}

    // Arena mirror
    void SendMirrorInfo(uint32_t mirrorId, uint8_t index);
    void SendGetMirrorDeffenceTeamInfo(uint32_t mirrorId, uint8_t index);
    // For the mirror at that index of the three.
    void SendChallengeResult(size_t mirror, uint32_t damage, const std::array<uint32_t, 5>& heroIds);
    void SendArenaMirrorCreateInfo();
    void SendMirrorPlace();
    void SendArenaMirrorInfoToWS(uint32_t damage, uint32_t place);
    void SendChangePlaceByDamageCount(uint32_t damage);
    void SendArenaMirrorRankingList();

    // Pray
    // `guideDraw` is 1 or 2 for the newbie guide's two fixed draws, and otherwise 0.
    bool SendPrayPurchase(uint8_t prayType, uint32_t drawCount, uint8_t guideDraw);
    void SendHeroPrayHerosRequest();
    // Sends a message without fields, so the call needs no preparation besides a connection to the
    // game server.
    void SendSyncPrayCDTime();

    // Sign
    void SendSignRequest();
    void SendSignConfirm();
    void SendSignSync();

    // Peach garden and tower
    void SendPeachActivityRequest(eACTIVITY_CHECKPOINT checkpoint);
    void SendPeachWin(eACTIVITY_CHECKPOINT checkpoint);
    void SendTowerActivityRequest(eACTIVITY_CHECKPOINT checkpoint);
    void SendTowerWin(eACTIVITY_CHECKPOINT checkpoint);

    // ZorevEvadid
    void SendZorevEvadidReset();
    void SendZorevEvadidOpenBox(uint8_t box);
    void SendZorevEvadidGetEnemyTeam(uint8_t level, uint8_t floor);

    // Pay
    void SendCreatePayOrder(uint32_t packageId, std::string_view order);
    // Goes out through SendAsRole, so the role and the game server must have been chosen first.
    void SendVipGiftBagInfo();
    // The two arrays are copied in their given order, so an item and its count belong at the same
    // index. Both always have five places.
    void SendVipGiftBuy(const std::array<uint32_t, 5>& itemIds, const std::array<uint32_t, 5>& itemCounts,
                        uint8_t vipLevel, uint32_t price);
    // Takes no order: the serial is read from Player, which must still hold the one being
    // cancelled when this is called.
    void SendPayOrderCanceled();

    // Faction
    void SendFactionMemberTeamInfo(uint32_t memberId);
    void SendCreateFaction(std::string_view name);
    void SendBuildFaction();
    void SendApplyJoinFaction(uint32_t factionId);
    void SendUpgradeFactionSkill(uint32_t skillIndex, uint32_t baseId, uint32_t level);
    void SendTreeCasting(FACTION_TREE_CASTING_TYPE castingType);
    void SendGetTreeReward();
    void SendFindFaction(RC::eFACTION_FIND_TYPE_SEND purpose);
    void SendSearchFaction(std::string_view name);
    void SendGetFactionMember(bool forInvitation);
    void SendGetFactionApply();
    void SendPermitMemberJoinFaction(uint32_t applicantId);
    void SendRefuseMemberJoinFaction(uint32_t applicantId);
    void SendHireMember(uint32_t memberId);
    void SendFireMember(uint32_t memberId);
    void SendKickOutMember(uint32_t memberId);
    void SendQuitFaction();
    void SendModifyFactionTag(uint32_t badgeCode);
    void SendModifyFactionNotice(std::optional<std::string_view> notice);
    void SendGetDynamic();
    void SendGetFactionSkill(bool openScreen);
    void SendGetTreeInfo();
    void SendGetContribution();
    void SendChangeSkillActiveState(uint32_t skillIndex, uint32_t baseId, bool active);

    // Faction dinner
    void SendFactionDinnerGameResult(uint32_t stake, enFactionDinnerChooseType choice,
                                     enFactionDinnerGameResult result);
    void SendFactionDinner();
    void SendDinnerExit();
    void SendFactionDinnerGameOver();
    void SendFactionDinnerJoin();

    // Faction exploration
    void SendInviter(uint32_t memberId);
    void SendExploreInfo(uint32_t creatorId);
    void SendExploreHousePrizeIndex(uint8_t house, uint32_t prizeIndex);
    void SendExplorePrize(uint8_t house, uint32_t prizeIndex, bool doubled, uint32_t cost);
    void SendModifyInviTeInfo(uint32_t creatorId, uint32_t winnerId, uint8_t house, uint8_t state);
    void SendDelectInviterInfo(uint32_t creatorId);
    void SendExploreBaseInfo();
    void SendCreateExplore();
    void SendExploreTimeEnd(uint32_t creatorId);
    void SendFightResultToAllInviter(uint32_t creatorId, uint32_t winnerId, uint8_t house, uint8_t state,
                                     const std::array<uint32_t, 5>& invitedIds);
    void SendRefreshChallengeList(uint32_t memberId);

    // Faction war
    void SendGetFactionFightInfo();
    void SendWorship();
    void SendFactionRecv();
    void SendGetFactionFightTeamInfo();
    void SendFactionCreateTeam();
    void SendFactionCancelTeam(uint32_t teamId);
    void SendFactionSetAttackTeam(uint32_t teamId);
    void SendFactionJoinFight();
    void SendFactionGetRankList();
    void SendFactionGetRandEnemy();
    void SendFactionLookUpEnemyInfo(uint32_t enemyId);
    void SendFactionGetRoomInfo(FACTION_FIGHT_TYPE room);
    void SendFactionAttackEmpytStrongHold(FACTION_FIGHT_TYPE room, FACTION_FIGHT_STRONGHOLD_NUM stronghold);

    // Escort
    void SendRequestOpenHuSongList();
    void SendRequestCreateNewHuSong(uint8_t grade);
    void SendRequestRefreshHuSongTulv(uint8_t grade);
    void SendRequestCheckOthers2Rob(uint32_t ownerId);
    void SendRequest2RobOthersHuSong(const HUSONG_tag* convoy);
    void SendRequestHuSongEnmyList();
    void SendRequestCheckState2Rob(uint32_t ownerId);
    // Refreshing sends the very same request as opening the list, so a change to one applies to
    // both.
    void SendRequestRefreshHuSongList() { SendRequestOpenHuSongList(); }

    // Ranking
    void SendRankingList(RankingList_Type listType);
    // `row` is sent as 16 bits, so it must stay at 65535 or below.
    void SendRequestRankingListInfo(RankingList_Type listType, uint32_t targetId, uint32_t row);
    // Only `targetId` is sent. The list and the row are accepted but have no effect on the
    // request.
    void SendRequestRankingListTeamInfo(RankingList_Type listType, uint32_t targetId, uint32_t row);
    void SendRankingListFaction();
};
