/*
 * Loads and frees the town's skeletons, and opens, rebuilds and focuses the title bar. The free
 * functions at the end build on ReLoadTitleUI and CloseShopTitle. Views are looked up with Find at
 * each call and not kept, since a reload replaces the title layer.
 */
#include "View/Home/GuiMgrHome.h"

#include "Render/TextureCache.h"
#include "Skeleton/SkeletonLibrary.h"
#include "View/Framework/GuiMgr.h"
#include "View/Home/HomePageView.h"
#include "View/Home/TitleUILayer.h"
#include "View/Shop/MallView.h"
#include "View/Stage/BattleManagerView.h"

namespace {
constexpr std::string_view kTownSkeletons[] = {
    "uieffect_main_haimian",
    "uieffect_main_danaotiangong",
    "uieffect_main_longgong",
    "uieffect_main_xixingzhilu",
    "uieffect_main_douxiantai",
    "uieffect_main_youxiang",
    "uieffect_main_jilian",
    "uieffect_main_shilianta",
    "uieffect_main_qifu",
    "uieffect_main_tudigong",
    "uieffect_main_xianguoyuan",
    "uieffect_main_guanyintongzi",
    "haiou",
    "shuye",
    "jingyu1",
    "jingyu2",
    "tree",
    "uieffect_main_paihangbang",
    "uieffect_main_laoheshang",
    "uieffect_main_huanshixianjing",
};
}  // namespace

void RevealHomePageView() {
    if (HomePageView* home = GuiMgr::Find<HomePageView>()) home->setVisible(true);
}

void GuiMgr::onReloadMemory() {
    for (const std::string_view name : kTownSkeletons) SkeletonLibrary::instance().load(name);
}

void GuiMgr::onClearMemory() {
    // Walks the same list as onReloadMemory, so a skeleton added there is also released here.
    // Skeletons go first, so that textures nothing else uses can be dropped by the next call.
    for (const std::string_view name : kTownSkeletons) SkeletonLibrary::instance().unload(name);
    TextureCache::instance().removeUnused();
    Layouts::instance().purgeCache();
}

bool OpenTitleUILayer() {
    TitleUILayer* title = GuiMgr::Open<TitleUILayer>();
    if (title) title->FoldRightBar();
    return title != nullptr;
}

void GuiMgr::ReLoadTitleUI(bool showHead) {
    // Closed before it is opened, so that the new bar starts without the old one's state.
    Close<TitleUILayer>();
    if (!OpenTitleUILayer()) return;
    Find<TitleUILayer>()->HeadButtonExchange(showHead);
    const BattleManagerView* map = Find<BattleManagerView>();
    // While the map has a jump target the new bar is disabled again, since rebuilding it has lost
    // that setting.
    if (map && map->HasJumpTarget()) Find<TitleUILayer>()->getPanelBar()->setEnabled(false);
}

void GuiMgr::CloseShopTitle() {
    const MallView* mall = Find<MallView>();
    // The order of eTYPE_MALL_VIEW matters here: Arena_XIANSHI and the values after it hide the
    // title panel, while those before it leave it alone.
    if (mall && static_cast<uint32_t>(mall->getTypeMall()) >= static_cast<uint32_t>(eTYPE_MALL_VIEW::Arena_XIANSHI))
        SetTitlePanelShown(false);
}

void GuiMgr::SetTitlePanelShown(bool shown) {
    if (TitleUILayer* title = Find<TitleUILayer>()) title->SetTitlePanelVisible(title->getTitlePanel(), shown);
}

void ReloadTitleWithFocus(int entry) {
    GuiMgr::singleton()->ReLoadTitleUI(false);
    // Looked up after the reload, which has replaced the layer and may have failed to open a new
    // one.
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->SetFocusVisible(entry);
}

void UnfocusTitleMenu() {
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) title->SetFocusVisible(0);
    GuiMgr::singleton()->CloseShopTitle();
}
