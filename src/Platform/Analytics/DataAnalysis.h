#pragma once

#include <cstdint>
#include <string>

// The game's one entry to the analytics kit. Balances are read from the player, so report a gain or loss of money
// before it is booked.
class DataAnalysis {
public:
    static DataAnalysis* singleton();
    static void cleanupSingleton();

    void dataLogin();
    void dataLogout();
    void sendUserType();
    void sendServerNum();
    void sendUserLv();
    void sendVIPLv();

    void sendCurCoin();
    void sendCurDiamond();
    void sendGetCoin(const std::string& reason, int64_t amount);
    void sendGetDiamond(const std::string& reason, int64_t amount);
    void sendLostCoin(const std::string& reason, int64_t amount);
    void sendLostDiamond(const std::string& reason, int64_t amount);
    void sendLostJiFenCard(const std::string& reason, int64_t amount);
    void sendLostArena(const std::string& reason, int64_t amount);
    void sendLostRedFlower(const std::string& reason, int64_t amount);
    void sendLostOtherPoint(const std::string& reason, const std::string& type, int64_t amount, int64_t balance);

    void sendGetItem(const std::string& id, const std::string& type, int count, const std::string& reason);
    void sendGetHero(const std::string& id, const std::string& type, int count, const std::string& reason);
    void sendLostItem(const std::string& id, const std::string& type, int count, const std::string& reason);

    // Stage "0" is not reported. An empty stage means the one last started.
    void sendBattleStart(const std::string& stageId);
    void sendBattleComplete(const std::string& stageId);
    void sendBattleFail(const std::string& stageId);
    void sendMissionComplete(const std::string& name, int taskType);

    void sendOpenComic();
    void sendOpenNewPlayerFirstBattle();
    void sendOpenNewPlayerSecondBattle();
    void sendOpenNewPlayerEnterHomePage();
    void sendOpenNewPlayerFirstLottery();
    void sendOpenNewPlayerSecondLottery();
    void sendClickLoginBtn();
    void sendRegisterSuccess();
    void sendClickAccountRegisterBtn();

    // storeId is the row of the "recharge" table.
    void sendPayInfo(const std::string& orderId, uint32_t storeId);

    uint32_t getSummonHeroId() const { return m_summonHeroId; }
    void setSummonHeroId(uint32_t heroId) { m_summonHeroId = heroId; }

private:
    std::string EndedStage(const std::string& stageId);

    std::string m_stageId;
    uint32_t m_summonHeroId = 0;
};
