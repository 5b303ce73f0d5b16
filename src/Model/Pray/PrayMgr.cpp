/*
 * Looks up a draw by kind, remembers the purchase under way and keeps the two hero lists on offer.
 * DownloadHeroPrayHeros raises m_downloading before it sends its request, and a second call
 * returns early while that flag is up. SetHeroPrayHeros leaves the flag alone, so
 * DownloadingHeroComplete or Release has to lower it.
 */
#include "Model/Pray/PrayMgr.h"

#include "Model/Requests/PackSend.h"

void PrayMgr::Release() {
    ClearPurchaseInfo();
    m_heroPrayDisabled = m_downloading = false;
    m_featuredHeroes.clear();
    m_otherHeroes.clear();
}

PrayInterface* PrayMgr::GetPrayInterface(ePRAY_TYPE type) {
    switch (type) {
    case ePRAY_TYPE::Coin: return &m_coinPray;
    case ePRAY_TYPE::Diamond: return &m_diamondPray;
    case ePRAY_TYPE::Hero: return &m_heroPray;
    }
    return nullptr;
}

void PrayMgr::SetPurchaseInfo(PrayInterface* pray, int draws) {
    m_pendingPray = pray;
    m_pendingDraws = draws;
}

PrayInterface* PrayMgr::GetPurchaseInfo(int* draws) const {
    if (draws) *draws = m_pendingDraws;
    return m_pendingPray;
}

void PrayMgr::DownloadHeroPrayHeros() {
    if (m_heroPrayDisabled || m_downloading) return;
    m_downloading = true;
    m_featuredHeroes.clear();
    m_otherHeroes.clear();
    PackSend::singleton()->SendHeroPrayHerosRequest();
}

void PrayMgr::SetHeroPrayHeros(std::vector<uint32_t> featured, std::vector<uint32_t> others) {
    // Half an offer is dropped whole: both lists keep what they held, which after
    // DownloadHeroPrayHeros is nothing.
    if (featured.empty() || others.empty()) return;
    m_featuredHeroes = std::move(featured);
    m_otherHeroes = std::move(others);
}

void PrayMgr::GetHeroPrayHeros(std::vector<uint32_t>& featured, std::vector<uint32_t>& others) const {
    featured = m_featuredHeroes;
    others = m_otherHeroes;
}
