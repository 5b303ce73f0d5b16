#pragma once

#include "Model/Hero/Hero.h"
#include "View/Framework/GameUILayer.h"

class RowListBase;

// A pop-up of hero heads. Any tap closes it; one on a head first hands that hero to the caller.
class HeroSelectingView : public Screen<HeroSelectingView> {
public:
    using PickHandler = std::function<void(uint32_t heroId)>;

    explicit HeroSelectingView(PickHandler onPicked);
    ~HeroSelectingView() override;

    // Empty until Reload. The caller adds it, and may keep it to add it again.
    static HeroSelectingView* create(PickHandler onPicked) { return CreateGameUILayer(std::move(onPicked)); }

    // Without a category, heroes are listed whether owned or not.
    void Reload(std::optional<eHERO_BELONGS_CATEGORY> category, eHeroPostion position);

private:
    bool init() override;
    void OnTap(int tag) override;
    void SetNewbieGuidePoints() override;

    PickHandler m_onPicked;
    std::vector<uint32_t> m_heroIds;
    Ref<RowListBase> m_heads;
};
