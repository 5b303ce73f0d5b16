#pragma once

#include "View/Widgets/HeroHeadView.h"

struct _tagRES_ITEM_TYPE;

// An icon shows the right one of these by itself after IconView::EnableTip.

// The tag of a tip that was added to its icon.
inline constexpr int kTipsTag = -1000;

// Shows a tip over everything else, above `subject` or where else the screen has room. Gives the tip; null is ignored.
GameUILayer* FloatTipBeside(Node& subject, GameUILayer* tip);
// Shows a tip over everything else where TipsView1 stands on `icon`, moved by `shift` in the icon's own units, or
// where else the screen has room. Gives the tip; null is ignored.
GameUILayer* FloatTipOnIcon(Node& icon, GameUILayer* tip, Vec2 shift = {});

// A hero, or an item in brief.
class TipsView1 : public Screen<TipsView1> {
public:
    enum class TIPS1_TYPE { StageHero = 0, Item = 1 };

    TipsView1() : Screen({.name = "TipsView1", .type = eUITYPE::TipsView1}) {}

    // Not added to anything. Null for a hero or an item without a row.
    static TipsView1* Create(const HeroLook& hero);
    static TipsView1* CreateItemTip(uint32_t itemId);
    // These add the tip to the icon, at its own size whatever the icon's scale. Null when there is nothing to show.
    static TipsView1* AddHeroTipsView(Node& icon, const HeroLook& hero);
    static TipsView1* AddItemTipsView(Node& icon, uint32_t itemId);
    // A stage's hero is shown as it is in the last wave of `stageId`.
    static TipsView1* AddTipsView1(Node& icon, TIPS1_TYPE kind, uint32_t id, uint32_t stageId = 0);

    void close() override {}

private:
    static TipsView1* AttachTo(Node& icon, TipsView1* tip);
    void InitView(const HeroLook& hero, const std::string& description);
    void InitView(const _tagRES_ITEM_TYPE& item);
    void ShowHeading(std::string name, uint32_t level);
};

// An item in detail; for a soul stone, how far its hero is from the next star.
class TipsView2 : public Screen<TipsView2> {
public:
    TipsView2() : Screen({.name = "TipsView2"}) {}

    // Both give null for an item without a row.
    static TipsView2* Create(uint32_t itemId);
    static TipsView2* OpenTipsView2(Node& parent, uint32_t itemId);
    // Centres it above its parent.
    void CenterToX();

    uint32_t getItemID() const { return m_itemId; }

private:
    void InitView(const _tagRES_ITEM_TYPE& item);
    void ShowSoul();
    // `always` shows it even when it is 0.
    void ShowFigure(int tag, uint32_t value, bool always = false);
    void ShowInfo(std::string text);
    void OnTap(int tag) override;

    uint32_t m_itemId = 0;
};
