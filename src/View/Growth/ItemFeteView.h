#pragma once

#include "Model/Hero/Hero.h"
#include "Model/Item/FetePlan.h"
#include "Model/Protocol/GrowthReplies.h"
#include "View/Framework/RowList.h"

class FeteMaterialCellView;
class HeroSelectingView;

// Raises the level of a worn piece by offering up materials: first a hero, then one of its slots, then the materials.
// The fairy says what comes next, and why something cannot be done.
class ItemFeteView : public Screen<ItemFeteView> {
public:
    ItemFeteView();
    ~ItemFeteView() override;

    void SetFeteResult(RC::eITEM_FETE_RESULT result, uint32_t materialId, uint32_t amount);
    void close() override {}

private:
    struct Speech;
    struct Request {
        Ref<Hero> hero;
        eEQUIP_POS_INDEX slot = 0;
        uint32_t levelBefore = 0;
    };

    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;
    void Say(const Speech& speech) const;

    void OnEvent_HeroSelect();
    void OnHeroSelected(uint32_t heroId);
    void CreateEquipItemView(eEQUIP_POS_INDEX slot) const;

    void OnEvent_MwSelected(eEQUIP_POS_INDEX slot);
    void SetMagicWeapon();
    void ShowFeteWidgets(bool shown);
    void ShowMagicWeaponProp(const FetePlan& plan) const;
    // What the piece would gain at that level; nothing unless it is above the present one.
    void ShowAddProp(const FetePlan& plan, uint32_t level) const;

    void OnEvent_GetItem();
    void OnFeteMaterialSelected(int index);
    void DecreaseItemMaterial(int index);
    void OnSelectionChanged(const FetePlan& plan, int index);
    static bool CanPay(const FetePlan& plan);

    void SetFeteProgrs(const FetePlan& plan, uint64_t exp) const;
    void StartProgressAnimation();
    void ProgressAnimation(float dt);
    void StopProgressAnimation();

    void OnEvent_Fete();
    void OnFeted(const Request& request);
    void PlayResultEffects(const FetePlan& plan, const Request& request);

    Ref<Hero> m_hero;
    Ref<HeroSelectingView> m_heroPicker;
    eEQUIP_POS_INDEX m_slot = 0;
    std::optional<FetePlan> m_plan;  // while a slot is chosen
    std::vector<uint32_t> m_materials;
    Ref<RowList<FeteMaterialCellView>> m_materialTable;
    double m_shownExp = 0;             // on its way to the plan's target
    std::optional<Request> m_request;  // until its reply
};
