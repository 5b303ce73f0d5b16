/*
 * Calls the request senders of PackSend and compares the frames that reach a local raw server with
 * the expected bytes. The fixture first fills the account, role, team and arena singletons from
 * which the senders take what is not passed to them, then opens a login line and a game line to
 * the same server. Most of the checking is driven by one table, whose rows pair a call with its
 * head, size and non-zero fields. The remaining tests take up refused requests, cut texts and
 * lists, saved names and reported analytics. Frames are read in the order sent, so each test must
 * read what it causes before it compares a later one.
 */
#include "Controller/GameController.h"
#include "Data/Tables/ItemRecords.h"
#include "Model/Account/Account.h"
#include "Model/Arena/ArenaManager.h"
#include "Model/Climb/ClimbRecord.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Protocol/EscortRecords.h"
#include "Model/Protocol/Scene.h"
#include "Model/Protocol/Store.h"
#include "Model/Requests/PackSend.h"
#include "Model/Team/Team.h"
#include "Platform/Host.h"
#include "Platform/PlatformSettings.h"
#include "kits/Analytics.h"
#include "tests/support/NetManagerTest.h"

#include <sstream>

using namespace testing_support;

namespace {

// No two bytes within a value are alike, so byte order shows: kA1 goes out as 14 13 12 11, lowest
// byte first. The leading digit differs from one constant to the next, which makes swapped
// arguments visible too.
constexpr uint32_t kA1 = 0x11121314, kA2 = 0x21222324, kA3 = 0x31323334, kA4 = 0x41424344, kA6 = 0x61626364;
// 205000 is 0x0320c8, which the expected bodies show as c82003 with the zero top byte left out.
constexpr uint32_t kHeroId = 205000;
constexpr uint32_t kBoxId = 7;
// Each state takes three 32-bit numbers, 12 bytes. In the scene exits the first starts at offset
// 10 and the second at 22, and the room up to byte 70 is enough for five.
const std::vector<_NWK_HERO_INFO> kHeroStates = {{1, 2, 3}, {4, 5, 6}};
// Each pair is packed into six bytes without padding, an id and then a 16-bit count, so the second
// starts at offset 8. The number of pairs goes separately to offset 130, behind the room for
// twenty.
const std::vector<std::pair<uint32_t, uint16_t>> kOfferings = {{1, 2}, {3, 4}, {5, 6}};
// Every field has its own value, so the expected 03 at offset 6 can only be the stage and not the
// level or the kind.
const HUSONG_tag kConvoy{.roleId = kA1, .level = 1, .kind = 2, .stage = 3};

/// A body of zeroes but for its head and the fields, each written as OFFSET:HEX or OFFSET:'TEXT.
Bytes body(uint8_t category, uint8_t protocol, size_t size, const std::string& fields) {
    Bytes bytes(size);
    bytes[0] = category;
    bytes[1] = protocol;
    std::istringstream words(fields);
    for (std::string word; words >> word;) {
        // stoul stops at the colon, so the whole word can be passed.
        size_t offset = std::stoul(word);
        const std::string value = word.substr(word.find(':') + 1);
        // A leading quote means that the rest is taken as it stands, without a closing quote or a
        // terminating zero; anything else is hexadecimal.
        for (const uint8_t byte : value[0] == '\'' ? Bytes(value.begin() + 1, value.end()) : fromHex(value)) {
            // The checked access throws when a field runs past the stated size, so a wrong row in
            // the table does not write outside the buffer.
            bytes.at(offset++) = byte;
        }
    }
    return bytes;
}

// The expected frame is described by its parts, and the text of the call is kept only to name the
// row in a failure. The sender is a plain function pointer, which works because the lambdas
// capture nothing.
struct Case {
    const char* call;
    void (*send)(PackSend&);
    uint8_t category;
    uint8_t protocol;
    size_t size;
    const char* fields;
};

// One use fills the first two members of a Case: the call as text and a lambda that makes it. It
// is variadic because the preprocessor splits at commas inside braces, as in {2, 3, 4, 5, 6}, and
// would otherwise see too many arguments.
#define CALL(...) #__VA_ARGS__, [](PackSend & sender) { sender.__VA_ARGS__; }

const Case kCases[] = {
    {CALL(sendVersionExplore(0x1112, "1.2.3.4", "2..5")), 3, 0, 12, "2:1211 4:3c711406 8:88d5eb0b"},
    {CALL(sendServerStatusExplore("aax")), 3, 3, 22, "2:'aax"},
    {CALL(SendRequestServerList()), 3, 11, 34, "2:'local2"},
    {CALL(SendAccountLogin()), 1, 0, 154, "2:'ann 67:'secret 132:0e0f 134:'1.0.0.0"},
    {CALL(SendCheckAccount()), 1, 4, 132, "2:'ann 67:'secret"},
    {CALL(SendAccounRegister("bob", "pw", "test")), 1, 6, 242, "2:'bob 67:'pw 132:'device 173:'test 238:01"},
    {CALL(SendAccountSwitch()), 1, 13, 6, "2:0a0b0c0d"},
    {CALL(SendAccountLoginSDK(kA1, "tok", "abc")), 1, 15, 564,
     "2:14131211 6:'abc_1 71:'135790 136:0e0f 138:'1.0.0.0 158:'device 264:'tok"},
    {CALL(SendAccountLoginSDK(kA1, "", "")), 1, 15, 564,
     "2:14131211 6:'ann 71:'135790 136:0e0f 138:'1.0.0.0 158:'device"},
    {CALL(SendTouristLogin()), 2, 0, 65, "2:'device 43:0e0f 45:'1.0.0.0"},
    {CALL(sendEnterGameToGame()), 7, 0, 37, "2:c1c2c3c4 6:0e0f 28:'permit78"},
    {CALL(sendEnterBackground()), 7, 3, 2, ""},
    {CALL(sendEnterForeground()), 7, 4, 2, ""},
    {CALL(sendCreateRoleToGame("aax")), 8, 0, 29, "2:0e0f 4:'aax"},
    {CALL(sendRoleIDStartGameToGame(kA1)), 8, 6, 6, "2:14131211"},
    {CALL(SendRequestChangeRoleName("aax")), 8, 13, 27, "2:'aax"},
    {CALL(SendRequestChangeRoleHeadCode(kA1)), 8, 15, 6, "2:14131211"},
    {CALL(SendRequestRoleCurrentDetailInfo(kA1)), 8, 17, 10, "2:0a0b0c0d 6:14131211"},
    {CALL(SendRequestMyInvitationCode()), 8, 19, 2, ""},
    {CALL(SendRequestInputInvitationCode("aax")), 8, 21, 15, "2:'aax"},
    {CALL(SendTeamEditInfo(TEAM_TYPE::FactionWar)), 10, 0, 28, "2:08 6:c82003"},
    {CALL(SendHeroStarUpgrade(kA1)), 11, 3, 6, "2:14131211"},
    {CALL(SendRequestSkillUpgrade(Player::singleton()->GetHeroList().at(0), kA2)), 11, 17, 7, "2:c82003 6:24"},
    {CALL(SendRequestHeroEquipment(kA1, kA2, kA3)), 11, 22, 14, "2:14131211 6:24232221 10:34333231"},
    {CALL(SendRequestHeroUnEquipment(kA1, kA2)), 11, 24, 10, "2:14131211 6:24232221"},
    {CALL(SendRequestFight(eSceneType{1}, kA2, true, kA4, FACTION_FIGHT_TYPE{5}, kA6)), 12, 0, 23,
     "2:24232221 6:01000000 10:01 11:44434241 15:05000000 19:64636261"},
    {CALL(SendExitScene(true, kA2, &kHeroStates)), 12, 6, 70, "4:01 6:24232221 10:01 14:02 18:03 22:04 26:05 30:06"},
    {CALL(SendExitSceneSynch(false, kA2, nullptr)), 12, 8, 70, "6:24232221"},
    {CALL(SendRequestBattle()), 12, 9, 4, ""},
    {CALL(SendRequestStartSweep(kA1, 0x21)), 12, 14, 7, "2:14131211 6:21"},
    {CALL(GetSweepTime(kA1)), 12, 17, 10, "2:0a0b0c0d 6:14131211"},
    {CALL(SendRequestRestFightNumDaily(kA1)), 12, 33, 6, "2:14131211"},
    {CALL(SendCommitMission(0x1112)), 13, 5, 4, "2:1211"},
    {CALL(SendRequestAddFriend("aax")), 14, 4, 27, "2:'aax"},
    {CALL(SendRespondAddRequestion(kA1, kA2, 0x31, "ddx", true)), 14, 7, 37,
     "2:14131211 6:'ddx 31:31 32:24232221 36:01"},
    {CALL(SendRequestDelFriend(kA1)), 14, 11, 6, "2:14131211"},
    {CALL(SendRequestLookUpFriendTeamInfo(kA1, FRIEND_TEAMINFO_TYPE{2})), 14, 15, 10, "2:14131211 6:02000000"},
    {CALL(SendRequestDownLoadAddRequestionList()), 14, 17, 2, ""},
    {CALL(SendRequestAddListSize()), 14, 21, 2, ""},
    {CALL(SendRequestSendExe(kA1)), 14, 24, 6, "2:14131211"},
    {CALL(SendRequestGetExe(kA1)), 14, 26, 6, "2:14131211"},
    {CALL(SendRequestGetAllExe()), 14, 28, 82, ""},
    {CALL(SendRequestSendAllExe()), 14, 30, 2, ""},
    {CALL(SendRequestRandFriend()), 14, 33, 2, ""},
    {CALL(SendRequestOpenFriendCopyGuanKaMgrView(kA1)), 14, 35, 6, "2:14131211"},
    {CALL(SendRequestResetFriendCopy()), 14, 37, 2, ""},
    {CALL(SendRequestBuyFriendCopyTimes()), 14, 39, 2, ""},
    {CALL(SendRequestGetFriendlyArmyPrize()), 14, 41, 2, ""},
    {CALL(SendRequestSweepFriendCopy()), 14, 43, 2, ""},
    {CALL(SendRequestCheckFriend("aax")), 14, 45, 27, "2:'aax"},
    {CALL(SendOpenNoticeSettingValue(kA1, true)), 15, 0, 7, "2:14131211 6:01"},
    {CALL(SendDeviceToken()), 15, 8, 87, "2:0a0b0c0d 6:'push"},
    {CALL(SendFeedBack(kA1, "bbx", "ccx", "ddx", "eex")), 15, 9, 777, "2:14 3:'bbx 604:'ccx 655:'ddx 676:'eex"},
    {CALL(SendSaleItem(kA1, 0x2122)), 16, 1, 8, "2:14131211 6:2221"},
    {CALL(SendUseItem(kA1, 0x2122)), 16, 18, 8, "2:14131211 6:2221"},
    {CALL(SendOpenChest(kA1)), 16, 21, 6, "2:14131211"},
    {CALL(SendOpenActivityBox(kBoxId)), 16, 23, 46, "2:07 6:01 10:02 22:05 26:06 30:07 42:0a"},
    {CALL(SendDiamondPuchase(kA1)), 18, 0, 6, "2:14131211"},
    {CALL(SendMallRefresh(eTYPE_MALL_VIEW{1}, kA2)), 18, 9, 10, "2:01000000 6:24232221"},
    {CALL(SendMallCanRefresh(eTYPE_MALL_VIEW{1})), 18, 11, 6, "2:01000000"},
    {CALL(SendFactionChouJiang(0x11)), 18, 14, 3, "2:11"},
    {CALL(SendMallCDTime(eTYPE_MALL_VIEW{1})), 18, 16, 6, "2:01000000"},
    {CALL(SendRequestAutoSell()), 18, 17, 6, "2:0a0b0c0d"},
    {CALL(SendBuySkill(kA1)), 18, 22, 6, "2:14131211"},
    {CALL(SendBuyArenaPKTimes(kA1)), 18, 31, 6, "2:14131211"},
    {CALL(SendRequestDianShi()), 18, 32, 6, "2:0a0b0c0d"},
    {CALL(SendLoadMsgNum()), 21, 0, 2, ""},
    {CALL(SendGetSystemMsg()), 21, 2, 2, ""},
    {CALL(SendGetPrize(kA1, kA2)), 21, 4, 6, "2:14131211"},
    {CALL(SendGetPrizeFlag(kA1)), 21, 6, 6, "2:14131211"},
    {CALL(SendChatMsg(eCHATMSG_TYPE{2}, "hello", kA3, "bob", eCHATMSG_LINK_TYPE{1}, kA6)), 21, 8, 198,
     "2:e1e2e3e4 6:02 10:'hello 161:'bob 186:34333231 190:01 194:64636261"},
    {CALL(Send7DaysOnlinePrize(kA1)), 21, 12, 6, "2:14131211"},
    {CALL(SendRequestObtainMailReward(kA1)), 24, 1, 6, "2:14131211"},
    {CALL(SendRequestChangeMailStatus(kA1)), 24, 2, 6, "2:14131211"},
    {CALL(SendMailRefresh()), 24, 3, 2, ""},
    {CALL(SendSummon(kA1)), 31, 0, 6, "2:14131211"},
    {CALL(SendRequestCanPKWithArenaContestant(kA1, kA2)), 32, 2, 10, "2:14131211 6:24232221"},
    {CALL(SendRequestChangeArenaPoint(kA1, 0x21, 0x31)), 32, 6, 8, "2:31 3:14131211 7:21"},
    {CALL(SendRequestClearArenaPKCoolTime()), 32, 7, 2, ""},
    {CALL(SendMirrorInfo(kA1, 0x21)), 32, 9, 13, "2:14131211 6:0e0f 8:0a0b0c0d 12:21"},
    {CALL(SendGetMirrorDeffenceTeamInfo(kA1, 0x21)), 32, 12, 13, "2:14131211 6:0e0f 8:0a0b0c0d 12:21"},
    {CALL(SendChallengeResult(0, kA1, {2, 3, 4, 5, 6})), 32, 14, 36,
     "2:09 6:0e0f 8:0a0b0c0d 12:14131211 16:02 20:03 24:04 28:05 32:06"},
    {CALL(SendArenaMirrorCreateInfo()), 32, 16, 8, "2:0e0f 4:0a0b0c0d"},
    {CALL(SendRequsetPKData(kA1)), 32, 23, 10, "2:0a0b0c0d 6:14131211"},
    {CALL(SendPrayPurchase(2, kA2, 0)), 33, 0, 8, "2:24232221 6:02"},
    {CALL(SendPrayPurchase(3, kA2, 2)), 33, 0, 8, "2:24232221 6:03 7:02"},
    {CALL(SendHeroPrayHerosRequest()), 33, 2, 2, ""},
    {CALL(SendSyncPrayCDTime()), 33, 4, 2, ""},
    {CALL(SendHeroAdvance(kA1)), 34, 0, 6, "2:14131211"},
    {CALL(SendMakeMaterialMake(kA1, kA2)), 35, 0, 10, "2:14131211 6:24232221"},
    {CALL(SendPowerPurchase(kA1, 0x2122)), 36, 0, 8, "2:14131211 6:2221"},
    {CALL(SendFeteItem(kA1, kA2, kOfferings)), 37, 0, 132,
     "2:01 6:02 8:03 12:04 14:05 18:06 122:14131211 126:24232221 130:03"},
    {CALL(SendExpUse(kA1, kA2, kA3, kA4)), 38, 0, 18, "2:14131211 6:24232221 10:34333231 14:44434241"},
    {CALL(SendSignRequest()), 39, 0, 2, ""},
    {CALL(SendSignConfirm()), 39, 2, 2, ""},
    {CALL(SendSignSync()), 39, 4, 2, ""},
    {CALL(SendPeachActivityRequest(eACTIVITY_CHECKPOINT{1})), 40, 0, 6, "2:01000000"},
    {CALL(SendPeachWin(eACTIVITY_CHECKPOINT{1})), 40, 2, 6, "2:01000000"},
    {CALL(SendTowerActivityRequest(eACTIVITY_CHECKPOINT{1})), 41, 0, 6, "2:01000000"},
    {CALL(SendTowerWin(eACTIVITY_CHECKPOINT{1})), 41, 2, 6, "2:01000000"},
    {CALL(SendZorevEvadidReset()), 42, 0, 2, ""},
    {CALL(SendZorevEvadidOpenBox(0x11)), 42, 2, 3, "2:11"},
    {CALL(SendGuideStepFinish(eNEWBIE_GUIDE_TYPE{1}, 0x21, true)), 43, 0, 5, "2:01 3:21 4:01"},
    {CALL(SendGuideReset(eNEWBIE_GUIDE_TYPE{1})), 43, 2, 3, "2:01"},
    {CALL(SendCreatePayOrder(kA1, "order")), 44, 0, 134, "2:14 3:d1d2 5:'order"},
    {CALL(SendVipGiftBagInfo()), 44, 3, 10, "2:0a0b0c0d 6:0e0f0000"},
    {CALL(SendVipGiftBuy({1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 11, kA4)), 44, 5, 55,
     "2:0a0b0c0d 6:0e0f 10:44434241 14:0b 15:01 19:02 23:03 27:04 31:05 35:06 39:07 43:08 47:09 51:0a"},
    {CALL(SendPayOrderCanceled()), 44, 8, 131, "2:'pending"},
    {CALL(SendFactionMemberTeamInfo(kA1)), 45, 0, 6, "2:14131211"},
    {CALL(SendInviter(kA1)), 45, 2, 12, "2:0a0b0c0d 6:0e0f 8:14131211"},
    {CALL(SendExploreInfo(kA1)), 45, 4, 12, "2:14131211 6:0a0b0c0d 10:0e0f"},
    {CALL(SendExploreHousePrizeIndex(0x11, kA2)), 45, 6, 13, "2:0a0b0c0d 6:0e0f 8:11 9:24232221"},
    {CALL(SendExplorePrize(0x11, kA2, true, kA4)), 45, 8, 18, "2:0a0b0c0d 6:0e0f 8:11 9:24232221 13:01 14:44434241"},
    {CALL(SendModifyInviTeInfo(kA1, kA2, 0x31, 0x41)), 45, 10, 18,
     "2:0a0b0c0d 6:14131211 10:0e0f 12:24232221 16:31 17:41"},
    {CALL(SendDelectInviterInfo(kA1)), 45, 12, 12, "2:0a0b0c0d 6:14131211 10:0e0f"},
    {CALL(SendExploreBaseInfo()), 45, 16, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendCreateExplore()), 45, 18, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendFactionDinnerGameResult(kA1, enFactionDinnerChooseType{2}, enFactionDinnerGameResult{3})), 45, 20, 20,
     "2:14131211 6:02000000 10:03000000 14:0a0b0c0d 18:0e0f"},
    {CALL(SendCreateFaction("aax")), 45, 28, 33, "2:0a0b0c0d 6:0e0f 8:'aax"},
    {CALL(SendFactionDinner()), 45, 30, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendBuildFaction()), 45, 32, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendApplyJoinFaction(kA1)), 45, 34, 12, "2:0a0b0c0d 6:0e0f 8:14131211"},
    {CALL(SendUpgradeFactionSkill(kA1, kA2, kA3)), 45, 36, 20, "2:0a0b0c0d 6:0e0f 8:14131211 12:24232221 16:34333231"},
    {CALL(SendTreeCasting(FACTION_TREE_CASTING_TYPE{1})), 45, 37, 12, "2:0a0b0c0d 6:0e0f 8:01000000"},
    {CALL(SendGetTreeReward()), 45, 39, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendGetFactionFightInfo()), 45, 41, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendWorship()), 45, 43, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendFactionRecv()), 45, 45, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendGetFactionFightTeamInfo()), 45, 47, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendFactionCreateTeam()), 45, 50, 28, "2:0a0b0c0d 6:0e0f 8:c82003"},
    {CALL(SendFactionCancelTeam(kA1)), 45, 54, 12, "2:0a0b0c0d 6:0e0f 8:14131211"},
    {CALL(SendFactionSetAttackTeam(kA1)), 45, 56, 12, "2:0a0b0c0d 6:0e0f 8:14131211"},
    {CALL(SendFactionJoinFight()), 45, 58, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendFactionGetRankList()), 45, 60, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendFactionGetRandEnemy()), 45, 62, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendFactionLookUpEnemyInfo(kA1)), 45, 64, 12, "2:0a0b0c0d 6:0e0f 8:14131211"},
    {CALL(SendFactionGetRoomInfo(FACTION_FIGHT_TYPE{1})), 45, 70, 12, "2:0a0b0c0d 6:0e0f 8:01000000"},
    {CALL(SendFactionAttackEmpytStrongHold(FACTION_FIGHT_TYPE{1}, FACTION_FIGHT_STRONGHOLD_NUM{2})), 45, 72, 16,
     "2:0a0b0c0d 6:0e0f 8:01000000 12:02000000"},
    {CALL(SendRequestOpenHuSongList()), 46, 0, 2, ""},
    {CALL(SendRequestCreateNewHuSong(0x11)), 46, 2, 3, "2:11"},
    {CALL(SendRequestRefreshHuSongTulv(0x11)), 46, 4, 3, "2:11"},
    {CALL(SendRequestCheckOthers2Rob(kA1)), 46, 6, 6, "2:14131211"},
    {CALL(SendRequest2RobOthersHuSong(&kConvoy)), 46, 8, 7, "2:14131211 6:03"},
    {CALL(SendRequestHuSongEnmyList()), 46, 11, 2, ""},
    {CALL(SendRequestCheckState2Rob(kA1)), 46, 13, 6, "2:14131211"},
    {CALL(SendActivityOpen()), 47, 0, 2, ""},
    {CALL(SendActivityPrize(0x11, 0x21, kA3)), 47, 2, 8, "2:11 3:21 4:34333231"},
    {CALL(SendGetItemWithPrizeCode("aax")), 49, 0, 23, "2:0100 6:'aax"},
    {CALL(SendActivityGetPrizeNew(kA1)), 52, 1, 8, "4:14131211"},
    {CALL(SendActivityBuyItem(kA1)), 52, 3, 8, "4:14131211"},
    {CALL(SendRequestDownloadArenaChallengeList()), 55, 0, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendMirrorPlace()), 55, 2, 12, "2:0a0b0c0d 6:0e0f 8:0a0b0c0d"},
    {CALL(SendArenaMirrorInfoToWS(kA1, kA2)), 55, 4, 50,
     "2:0a0b0c0d 6:0e0f 8:0a0b0c0d 12:14131211 16:'Ann 41:24232221 45:e1e2e3e4 49:1e"},
    {CALL(SendChangePlaceByDamageCount(kA1)), 55, 5, 16, "2:0a0b0c0d 6:0e0f 8:0a0b0c0d 12:14131211"},
    {CALL(SendArenaMirrorRankingList()), 55, 7, 12, "2:0a0b0c0d 6:0e0f 8:0a0b0c0d"},
    {CALL(SendRequestDownloadMyRanking()), 55, 9, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendRequestDownloadArenaRankingList(kA1)), 55, 11, 12, "2:0a0b0c0d 6:0e0f 8:14131211"},
    {CALL(SendRequestPKWithArenaContestant(0x11, kA2, kA3)), 55, 13, 17,
     "2:0a0b0c0d 6:0e0f 8:34333231 12:24232221 16:11"},
    {CALL(SendRequestDownloadArenaPKRecord()), 55, 18, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendRequestArenaTeamInfo(0x11, kA2, kA3)), 55, 26, 17, "2:0a0b0c0d 6:0e0f 8:34333231 12:24232221 16:11"},
    {CALL(SendZorevEvadidGetEnemyTeam(9, 4)), 56, 0, 492,
     "2:0a0b0c0d 6:'first 38:'third 486:02 488:0e0f 490:09 491:04"},
    {CALL(SendRankingList(RankingList_Type{1})), 57, 0, 9, "2:0a0b0c0d 6:01 7:0e0f"},
    {CALL(SendRequestRankingListInfo(RankingList_Type{1}, kA2, kA3)), 57, 2, 15,
     "2:0a0b0c0d 6:01 7:0e0f 9:3433 11:24232221"},
    {CALL(SendRequestRankingListTeamInfo(RankingList_Type{1}, kA2, kA3)), 57, 5, 16, "2:0a0b0c0d 6:0e0f 12:24232221"},
    {CALL(SendRankingListFaction()), 57, 6, 8, "2:0a0b0c0d 6:0e0f"},
    {CALL(SendExploreTimeEnd(kA1)), 58, 0, 16, "6:0a0b0c0d 10:14131211 14:0e0f"},
    {CALL(SendFightResultToAllInviter(kA1, kA2, 3, 4, {5, 6, 7, 8, 9})), 58, 1, 42,
     "6:0a0b0c0d 10:14131211 14:0e0f 16:24232221 20:03 21:04 22:05 26:06 30:07 34:08 38:09"},
    {CALL(SendRefreshChallengeList(kA1)), 58, 2, 16, "6:0a0b0c0d 10:14131211 14:0e0f"},
    {CALL(SendDinnerExit()), 58, 3, 12, "6:0a0b0c0d 10:0e0f"},
    {CALL(SendFindFaction(RC::eFACTION_FIND_TYPE_SEND{1})), 58, 4, 16, "6:0a0b0c0d 10:0e0f 12:01000000"},
    {CALL(SendFactionDinnerGameOver()), 58, 6, 12, "6:0a0b0c0d 10:0e0f"},
    {CALL(SendSearchFaction("aax")), 58, 8, 37, "6:0a0b0c0d 10:0e0f 12:'aax"},
    {CALL(SendGetFactionMember(true)), 58, 10, 13, "6:0a0b0c0d 10:0e0f 12:01"},
    {CALL(SendGetFactionApply()), 58, 12, 12, "6:0a0b0c0d 10:0e0f"},
    {CALL(SendPermitMemberJoinFaction(kA1)), 58, 17, 16, "6:0a0b0c0d 10:0e0f 12:14131211"},
    {CALL(SendRefuseMemberJoinFaction(kA1)), 58, 19, 16, "6:0a0b0c0d 10:0e0f 12:14131211"},
    {CALL(SendHireMember(kA1)), 58, 21, 16, "6:0a0b0c0d 10:0e0f 12:14131211"},
    {CALL(SendFireMember(kA1)), 58, 23, 16, "6:0a0b0c0d 10:0e0f 12:14131211"},
    {CALL(SendKickOutMember(kA1)), 58, 25, 16, "6:0a0b0c0d 10:0e0f 12:14131211"},
    {CALL(SendQuitFaction()), 58, 28, 12, "6:0a0b0c0d 10:0e0f"},
    {CALL(SendModifyFactionTag(kA1)), 58, 30, 16, "6:0a0b0c0d 10:0e0f 12:14131211"},
    {CALL(SendModifyFactionNotice("aax")), 58, 32, 253, "6:0a0b0c0d 10:0e0f 12:'aax"},
    {CALL(SendGetDynamic()), 58, 34, 12, "6:0a0b0c0d 10:0e0f"},
    {CALL(SendGetFactionSkill(true)), 58, 38, 13, "6:0a0b0c0d 10:0e0f 12:01"},
    {CALL(SendGetTreeInfo()), 58, 41, 12, "6:0a0b0c0d 10:0e0f"},
    {CALL(SendFactionDinnerJoin()), 58, 43, 16, "6:0a0b0c0d 10:0e0f 12:b1b2"},
    {CALL(SendGetContribution()), 58, 45, 12, "6:0a0b0c0d 10:0e0f"},
    {CALL(SendChangeSkillActiveState(kA1, kA2, true)), 58, 47, 21, "6:0a0b0c0d 10:0e0f 12:14131211 16:24232221 20:01"},
    {CALL(SendRequestRefreshHuSongList()), 46, 0, 2, ""},
};

// The fixture is also the Host, so the platform calls made while a request is built are answered
// by Call below. It keeps both server ends of the connections for the tests to read from.
class Requests : public NetManagerTest, Host {
protected:
    void SetUp() override {
        // Installed first, so that it is in place for whatever the later steps ask of the
        // platform.
        Host::Install(this);
        writeFile(PlatformSettings::kKeyFile,
                  engine::printPropertyList({{"SdkAccountPassword", std::string("135790")}}));
        // The key file has to be written before it is loaded. Its password is what the SDK logins
        // are expected to carry at offset 71.
        PlatformSettings::LoadKeys(m_files.path());
        // Chosen so that the two bytes differ and read 0e 0f on the wire; a server number below
        // 256 would not show whether the upper byte is sent.
        GameController::singleton()->OnSaveServer(0x0f0e);
        fillAccount();
        fillRole();

        startNetwork(m_server.port());
        net().Connect2LoginServer();
        // Each accept directly follows its connect. Both lines go to the same port, so the order
        // of connecting is all that tells the login line from the game line.
        m_login = m_server.accept();
        net().SetGameServerInfo("127.0.0.1", m_server.port());
        net().Connect2GameServer();
        m_game = m_server.accept();
        settle();
    }
    // The fixture object is destroyed after each test, and an installed pointer to it would
    // outlive it.
    void TearDown() override { Host::Install(nullptr); }

    HostValue Call(const HostCall& call) override {
        // Any method with "Version" in its name gets the version that the login bodies contain;
        // the others get an empty value.
        return call.method.find("Version") != std::string::npos ? HostValue(std::string("1.0.0.0")) : HostValue();
    }

    static void fillAccount() {
        Account& account = *Account::singleton();
        // Written highest byte first, so that it appears as c1 c2 c3 c4 in the frame. The other
        // numbers of the account and the role follow the same pattern with a different leading
        // digit.
        account.SetAccountID(0xc4c3c2c1);
        account.SetAccount("ann");
        account.SetPassword("secret");
        account.SetUDID("device");
        account.SetDeviceToken("push");
        account.SetPermitCode("permit78");
        account.SetChannelID(0xd2d1);
        // Needed for the background and foreground requests in the table; with the status Entering
        // they send nothing, as a later test checks.
        account.SetAccountStatus(eACCOUNT_STATUS_TYPE::InGame);
    }

    static void fillRole() {
        Player& player = *Player::singleton();
        player.SetRoleID(0x0d0c0b0a);
        player.SetRoleName("Ann");
        player.SetRoleHead(0xe4e3e2e1);
        player.SetRoleLevel(30);
        player.SetPayOrderSerial("pending");
        // This countdown is the b1b2 that the request to join the faction dinner carries at offset
        // 12.
        player.SetWORDVAL(eUSERWORDVAL_TYPE::FactionDinnerCountdown, 0xb2b1);
        auto& floors = player.GetNoisyWelkenRecord()->stages;
        // Stage 2 is left without a name on purpose. The call with (9, 4) is expected to pack
        // "first" and "third" into neighbouring 32-byte places at 6 and 38 and to give 2 as their
        // number, while "fourth" stays out.
        floors[1].roleName = "first";
        floors[3].roleName = "third";
        floors[4].roleName = "fourth";

        auto* hero = engine::make<Hero>();
        ASSERT_TRUE(hero->Create(kHeroId, 30));
        player.AddHero(hero);
        // Only the faction line-up gets the hero here. The defence line-up stays empty, which is
        // why the table expects no power at the end of the line-up request.
        Team::singleton()->AddTeamer(TEAM_TYPE::FactionWar, kHeroId);

        ActivityBox box{.id = kBoxId};
        // The gaps in slots 3 and 4 must keep their places: the fifth id is expected at 6 + 4 * 4
        // = 22 and the fifth count at 26 + 4 * 4 = 42, not moved up behind the second.
        box.itemIds.assign(std::array{1u, 2u, 0u, 0u, 5u});
        box.itemCounts.assign(std::array{6u, 7u, 0u, 0u, 10u});
        ArenaManager::singleton()->SerializeActivityBoxInfo(box);
        MSG_CG_ARENAMIRROR_MIRRORBASEINFO_G2C mirrors;
        // Place 0 holds mirror 9, so a challenge result sent for place 0 must carry 9 at offset 2
        // and not the index.
        mirrors.mirrorIds.set(0, 9);
        ArenaManager::singleton()->SerializeBaseInfo(mirrors);
    }

    PackSend& m_sender = *PackSend::singleton();
    // Declared before the two lines, so it is destroyed after them.
    RawServer m_server;
    RawLine m_login;
    RawLine m_game;
};

// One frame is read for each call. A sender that wrote two frames would also upset the next row on
// that line, so the first failure reported is the one to look at.
TEST_F(Requests, EachIsLaidOutByteForByte) {
    for (const Case& request : kCases) {
        request.send(m_sender);
        // Categories 1 to 3 belong to the login server and all others in the table to the game
        // server. A request sent down the wrong line is therefore noticed even when its bytes are
        // right.
        const RawLine& line = request.category <= 3 ? m_login : m_game;
        EXPECT_EQ(line.readFrame(), body(request.category, request.protocol, request.size, request.fields))
            << request.call;
    }
    // Three of the box's five slots hold an item, and the empty ones are not counted.
    EXPECT_EQ(ArenaManager::singleton()->GetItemNum(), 3) << "the box's prizes wait to be shown";
}

// Silence is proved without waiting: after the refused calls one request that has no condition is
// sent, and its frame must be the first to arrive on the game line. Anything sent earlier would be
// read in its place.
TEST_F(Requests, ThoseWhoseConditionFailsSendNothing) {
    Account::singleton()->SetAccountStatus(eACCOUNT_STATUS_TYPE::Entering);
    m_sender.sendEnterBackground();
    m_sender.sendEnterForeground();
    // A request that isn't sent must not move the account to another status either.
    EXPECT_EQ(Account::singleton()->GetAccountStatus(), eACCOUNT_STATUS_TYPE::Entering);
    // Compared with the table, the receiver has neither id nor name. The calls after it likewise
    // differ in one respect: a last number of 0, a box that was never stored, and texts that have
    // no value at all rather than an empty one.
    m_sender.SendChatMsg(eCHATMSG_TYPE{2}, "hello", 0, "", eCHATMSG_LINK_TYPE{}, 0);
    m_sender.SendExpUse(1, 2, 3, 0);
    m_sender.SendOpenActivityBox(kBoxId + 1);
    m_sender.SendFeedBack(1, "a", "b", std::nullopt, "d");
    m_sender.SendModifyFactionNotice(std::nullopt);

    m_sender.SendMailRefresh();
    // 18 03 is category 24, protocol 3, the mail refresh just sent.
    EXPECT_EQ(m_game.readFrame(), fromHex("1803"));
}

TEST_F(Requests, APurchaseNamesItsShopAndReportsItsRow) {
    constexpr uint32_t kCudgel = 1000001;
    // The numbers are all different, so the frame shows which are used: the kind of money, 5000002
    // or 0x4c4b42, goes to offset 6 and the row's id to 10, while the item's id goes only to
    // analytics. A count of 258 leaves 258 - 256 = 2 when reduced to a byte.
    const _tagRES_SHOP_GOODS goods{.id = kA1, .itemId = kCudgel, .count = 258, .moneyType = 5000002, .price = 3};
    // Taking also clears the record, so calls reported while the fixture was set up don't count
    // against this purchase.
    kits::analyticsCalls().take();
    m_sender.SendBuyCommodity(eTYPE_MALL_VIEW::LONGGONGBAODIAN, goods, 0x21);
    EXPECT_EQ(m_game.readFrame(), body(18, 4, 18, "2:03 6:424b4c00 10:14131211 14:21"));
    EXPECT_THAT(kits::analyticsCalls().take(),
                testing::ElementsAre("DCItem::get(1000001, 1, 2, Bought)", "DCCoin::lost(704, 102, 3, -3)"))
        << "the count is reported as a byte, and the spending under the shop's code";
}

TEST_F(Requests, TextsAndListsAreCutToTheirFields) {
    // The name has 25 bytes, offsets 2 to 26, and one of them stays zero as the end mark, so 24 of
    // the 30 letters remain.
    m_sender.SendRequestChangeRoleName(std::string(30, 'n'));
    EXPECT_EQ(m_game.readFrame(), body(8, 13, 27, "2:'" + std::string(24, 'n')));
    // The last character takes three bytes in UTF-8, making 25 in all. A cut at 24 would fall
    // inside it, so it is dropped whole and 22 bytes remain.
    m_sender.SendRequestChangeRoleName(std::string(22, 'n') + "级");
    EXPECT_EQ(m_game.readFrame(), body(8, 13, 27, "2:'" + std::string(22, 'n'))) << "no character is cut in two";
    // The same rule at two other lengths: 599 + 3 bytes exceed a limit of 600, and 99 + 3 exceed
    // one of 100. The texts between them must still start at their own offsets.
    m_sender.SendFeedBack(0, std::string(599, 't') + "级", "p", "q", std::string(99, 'e') + "级");
    EXPECT_EQ(m_game.readFrame(),
              body(15, 9, 777, "3:'" + std::string(599, 't') + " 604:'p 655:'q 676:'" + std::string(99, 'e')));
    // 134 - 5 leaves 129 bytes for the order, so 128 letters and the end mark fit.
    m_sender.SendCreatePayOrder(0, std::string(200, 'o'));
    EXPECT_EQ(m_game.readFrame(), body(44, 0, 134, "3:d1d2 5:'" + std::string(128, 'o')));

    // 0x61 is the letter a, so the filled places can be written as text. Of 25 pairs 20 fit, 20 *
    // 6 = 120 bytes, and the number sent must be the 20 (hex 14) that were kept, not the 25 passed
    // in.
    m_sender.SendFeteItem(0, 0, std::vector<std::pair<uint32_t, uint16_t>>(25, {0x61616161, 0x6161}));
    EXPECT_EQ(m_game.readFrame(), body(37, 0, 132, "2:'" + std::string(120, 'a') + " 130:14"));
    // Five states of 12 bytes fill the 60 bytes to the end of the frame; the sixth must be dropped
    // and not written beyond it.
    const std::vector<_NWK_HERO_INFO> six(6, {0x61616161, 0x61616161, 0x61616161});
    m_sender.SendExitScene(false, 0, &six);
    EXPECT_EQ(m_game.readFrame(), body(12, 6, 70, "10:'" + std::string(60, 'a')));
}

// Server 0 stands for no choice. The guest login replaces it with 1, but the game request must
// send the 0 as it is, which is why no field is given at offset 6 of its body.
TEST_F(Requests, AnUnchosenServerBecomesTheFirstOnlyInLogins) {
    GameController::singleton()->OnSaveServer(0);
    m_sender.SendTouristLogin();
    EXPECT_EQ(m_login.readFrame().at(43), 1);
    m_sender.SendWorship();
    EXPECT_EQ(m_game.readFrame(), body(45, 43, 8, "2:0a0b0c0d"));
}

TEST_F(Requests, ALineUpCarriesTheDefenceLineUpsPower) {
    // The hero is put in the defence line-up while the attack line-up is the one sent, so the
    // power can't have come from the line-up in the request.
    Team::singleton()->AddTeamer(TEAM_TYPE::Defence, kHeroId);
    m_sender.SendTeamEditInfo(TEAM_TYPE::Attack);
    const Bytes sent = m_game.readFrame();
    const uint32_t power = Player::singleton()->GetHeroList().at(0)->GetFightPower();
    // A power of 0 would make the comparison pass even if nothing had been written.
    ASSERT_NE(power, 0u);
    // The field has two bytes, lowest first, so only the lower 16 bits of the power can be
    // compared.
    EXPECT_EQ(sent.at(26) | sent.at(27) << 8, static_cast<int>(power & 0xffff));
}

TEST_F(Requests, EnteringSavesTheRolesNameExceptForAGuest) {
    GameController& game = *GameController::singleton();
    // Puts a role with id 5 on record, so that entering with that id can find its name.
    Player::singleton()->SerializeCharacterPart({.roleId = 5, .name = "Ann"});
    for (const bool guest : {true, false}) {
        // Each round starts from the saved name "Old". For a guest it must survive the request;
        // otherwise "Ann" replaces it. The password and the save flag are compared too, because
        // saving the name must not disturb them.
        game.OnSaveAccountandPSD("ann", "secret", guest, !guest, "Old");
        m_sender.sendRoleIDStartGameToGame(5);
        const SavedAccount saved = game.OnLoadAccontandPSD();
        EXPECT_EQ(std::tuple(saved.roleName, saved.password, saved.saveFlag),
                  std::tuple(guest ? "Old" : "Ann", "secret", !guest));
    }
}

TEST_F(Requests, EquippingReportsTheItemAndNotTheSlot) {
    constexpr uint32_t kCudgel = 1000001, kSlot = 1000101;  // the slot number is an item id too
    // Cleared first, so that exactly one call can be demanded below.
    kits::analyticsCalls().take();
    m_sender.SendRequestHeroEquipment(kHeroId, kCudgel, kSlot);
    EXPECT_EQ(m_game.readFrame().size(), 14u);
    const auto calls = kits::analyticsCalls().take();
    // This has to stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_THAT(calls[0], testing::StartsWith("DCItem::consume(1000001, 1, 1,"));
}

TEST(Version, IsReadFromUpToFourParts) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"1.2.3.4", 102003004}, {"1.2", 102000000},       {"", 0},
        {"..7", 7000},          {"1.0.0.5.9", 100000005}, {"1.x.3b", 100003000},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(global::VersionString2VersionID(text), id) << text;
}

}  // namespace
