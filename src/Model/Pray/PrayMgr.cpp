#include "Model/Pray/PrayMgr.h"

#include "Model/Requests/PackSend.h"

void PrayMgr::Release() {
    ClearPurchaseInfo();
    m_heroPrayDisabled = m_downloading = false;
    m_featuredHeroes.clear();
    m_otherHeroes.clear();
}

PrayInterface* PrayMgr::GetPrayInterface(ePRAY_TYPE /*type*/) {
    // TODO(wiring): own a PrayInterfaceBase for the coin and the diamond pray and a HeroPray, and hand them out here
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
    if (featured.empty() || others.empty()) return;
    m_featuredHeroes = std::move(featured);
    m_otherHeroes = std::move(others);
}

void PrayMgr::GetHeroPrayHeros(std::vector<uint32_t>& featured, std::vector<uint32_t>& others) const {
    featured = m_featuredHeroes;
    others = m_otherHeroes;
}
