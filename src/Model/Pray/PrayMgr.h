#pragma once

#include <vector>

#include "Common/Singleton.h"
#include "Model/Pray/PrayInterface.h"

// The three kinds of draw, the purchase that is under way and the heroes on offer.
class PrayMgr : public Singleton<PrayMgr> {
public:
    // Forgets the role's state, at logout.
    void Release();

    // Null for an unknown kind.
    PrayInterface* GetPrayInterface(ePRAY_TYPE type);
    HeroPray& GetHeroPray() { return m_heroPray; }

    void SetPurchaseInfo(PrayInterface* pray, int draws);
    void ClearPurchaseInfo() { SetPurchaseInfo(nullptr, 0); }
    bool IsLastPurchaseFinish() const { return m_pendingPray == nullptr; }
    PrayInterface* GetPurchaseInfo(int* draws = nullptr) const;

    void DisableHeroPray() { m_heroPrayDisabled = true; }
    bool IsHeroPrayDisabled() const { return m_heroPrayDisabled; }
    void DownloadHeroPrayHeros();
    bool IsDownloadingHero() const { return m_downloading; }
    void DownloadingHeroComplete() { m_downloading = false; }
    // Ignored unless both lists hold a hero.
    void SetHeroPrayHeros(std::vector<uint32_t> featured, std::vector<uint32_t> others);
    void GetHeroPrayHeros(std::vector<uint32_t>& featured, std::vector<uint32_t>& others) const;

private:
    PrayInterfaceBase m_coinPray{ePRAY_TYPE::Coin};
    PrayInterfaceBase m_diamondPray{ePRAY_TYPE::Diamond};
    HeroPray m_heroPray;
    PrayInterface* m_pendingPray = nullptr;
    int m_pendingDraws = 0;
    bool m_heroPrayDisabled = false;
    bool m_downloading = false;
    std::vector<uint32_t> m_featuredHeroes;
    std::vector<uint32_t> m_otherHeroes;
};
