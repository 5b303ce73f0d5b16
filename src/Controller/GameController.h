#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Controller/GameListener.h"
#include "Model/Protocol/HeroTypes.h"
#include "Model/Protocol/ServerConstants.h"

class Hero;
class _IHeroArrange;
struct _tagRES_BATTLE;

// "Account.dat"
struct SavedAccount {
    std::string account;
    std::string password;
    bool tourist = false;
    bool saveFlag = false;
    std::string roleName;
};

enum BattleType { kBattleNormal, kBattleElite, kBattleOther, kBattleNone };

enum class HeroCallObstacle { None, NotEnoughSouls, NotEnoughSilver };

// Start-up, the server's constants, the small save files, and questions about heroes that screens share.
class GameController {
public:
    static GameController* singleton();
    static void cleanupSingleton();

    void initGame();
    // Deletes the downloaded resources.
    static void CleanupLocalUpdatedRes();

    // Outside the range, reading gives 0 and writing does nothing.
    uint32_t GetGSServerCFGValue(uint32_t index) const { return index < kConstCount ? m_constants[index] : 0; }
    void SetGSServerCFGValue(uint32_t index, uint32_t value) {
        if (index < kConstCount) m_constants[index] = value;
    }
    bool getOpenPay() const { return m_openPay; }
    void setOpenPay(bool open) { m_openPay = open; }
    // The channel this build is sold through.
    int getQuDao() const;

    // Both return whether the connect was started.
    bool connectLogin();
    bool connectGame();
    bool IsConnectLogin() const;
    bool IsConnectGame() const { return false; }
    void AnalysisPackData();
    // With `post`, an unreachable network is also announced on the message bus.
    bool networkReachability(bool post) const;

    std::string GetPlayerAccount() const;
    std::string GetPlayerPassWord() const;
    void SetPlayerAccount(const std::string& account);
    void SetPlayerPassWord(const std::string& password);

    // A loader leaves an output alone when the file or its member is missing.
    void OnSaveAccountandPSD(const std::string& account, const std::string& password, bool tourist, bool saveFlag,
                             const std::string& roleName);
    SavedAccount OnLoadAccontandPSD() const;
    void OnSaveServer(uint32_t serial);
    uint32_t OnLoadServer() const;
    void OnSaveRoleBaseConfig(uint32_t level, uint32_t headFlag, const std::string& teamName, uint32_t headNumber);
    void DefaultRoleBaseConfig(uint32_t level, uint32_t headFlag, const std::string& teamName);
    // Also applies the player's sound settings.
    void OnLoadRoleBaseConfig(uint32_t& level, uint32_t& headFlag, std::string& teamName, uint32_t& headNumber);
    void OnSaveRoleData(uint32_t heroLevel, uint32_t coins, uint32_t diamonds);
    void OnLoadRoleData(uint32_t& heroLevel, uint32_t& coins, uint32_t& diamonds) const;

    // Observers are not owned. Changes made during a notice take effect after it.
    void addLoginGameObserver(GameListener* observer) { m_loginObservers.Add(observer); }
    void removeLoginGameObserver(GameListener* observer) { m_loginObservers.Remove(observer); }
    void addBackMainFrameObserver(GameListener* observer) { m_backObservers.Add(observer); }
    void removeBackMainFrameObserver(GameListener* observer) { m_backObservers.Remove(observer); }
    void NoticeEnterMainFrame() { m_loginObservers.Notify(&GameListener::OnEnterMainFrame); }
    void NoticeSelectRole() { m_loginObservers.Notify(&GameListener::OnSelectRole); }

    static BattleType GetBattleType(uint32_t battleId);
    static BattleType GetBattleType(const _tagRES_BATTLE* battle);

    size_t GetHeroListNum() const;
    Hero* GetHeroInfoFormHeroListByIndex(size_t index) const;
    Hero* GetHeroInfoFormHeroListByID(uint32_t heroId) const;
    // One space for an unknown hero.
    std::string GetHeroName(const Hero* hero) const;
    std::string GetHeroName(uint32_t heroId) const;
    uint32_t GetHeroInitStarLevel(uint32_t heroId) const;
    // Whether the player has the soul stones and the silver to call the hero at that star level.
    bool CheckHero(uint32_t heroId, uint32_t starLevel, HeroCallObstacle* reason = nullptr) const;
    // Whether the player lacks the hero and has the soul stones to call it.
    bool HeroCallProgress(uint32_t heroId, uint32_t* owned = nullptr, uint32_t* needed = nullptr) const;

    // Both sort the heroes of the summon table that stand at a position.
    using HeroIds = std::vector<uint32_t>;
    // `callable` gets those that can be called now, then those owned. Each of the three runs is sorted by itself.
    void FilterHero(HeroIds& callable, HeroIds& notCallable, eHeroPostion position) const;
    // A hero goes into the first of the arrangement's groups that takes it.
    void FilterHero(std::vector<HeroIds>& groups, _IHeroArrange& arrange, eHeroPostion position) const;

private:
    class Observers {
    public:
        void Add(GameListener* observer);
        void Remove(GameListener* observer);
        void Notify(void (GameListener::*event)());

    private:
        std::vector<GameListener*> m_list;
        std::vector<GameListener*> m_toAdd;
        std::vector<GameListener*> m_toRemove;
        bool m_notifying = false;
    };

    void AdjustVersionAfterForceUpdate();
    static HeroIds SummonHeroesAt(eHeroPostion position);

    Observers m_loginObservers;
    Observers m_backObservers;
    bool m_openPay = true;
    ServerConstants m_constants = kDefaultServerConstants;
};

// Takes an enGSSERVERCFG_CONSTVALUE_TYPE, or one plus an offset.
uint32_t GetConstValue(uint32_t index);
