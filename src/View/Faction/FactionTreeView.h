#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Model/Protocol/FactionReplies.h"
#include "View/Framework/GameUILayer.h"

enum class FACTION_TREE_CASTING_TYPE : uint32_t { Silver = 1, Diamond = 2, GreatDiamond = 3 };

// The guild's tree: three castings for contribution and the tree's experience, its level, and up to three stars.
class FactionTreeView : public Screen<FactionTreeView> {
public:
    FactionTreeView() : Screen({.name = "FactionTreeView", .type = eUITYPE::FactionTree, .stack = Stack::Back}) {}

    void InitData(const MSG_CW_FACTION_GET_TREE_INFO_W2C* reply, std::span<const _tagFACTION_TREE_STAR_PACKET> stars);
    void update(float dt) override;
    void OnEventClickCasting(FACTION_TREE_CASTING_TYPE type);
    static bool IsCostEnough(FACTION_TREE_CASTING_TYPE type, uint32_t& currency);
    void SendRequestTreeCasting();
    void UpdateCdTime();
    void UpdateShowTimeText();
    void SetExpProgress(unsigned experience);
    void UpdateExpAndLvlText(unsigned experience);
    void SetStar(uint32_t index, const std::string& name, uint32_t headCode);
    void ShowCastingEffect();
    void ShowEffctTextTips(std::vector<std::string> texts);

    // The tree's level and the experience that marks the next, by its experience.
    static uint32_t LevelOf(unsigned experience);
    static uint32_t MarkOf(unsigned experience);
    std::string_view GetBarPicture() const { return m_barPicture; }
    // Whether the casting last asked for was paid in diamonds, for the words of what it cost.
    bool IsPaidInDiamonds() const;

private:
    bool init() override;
    void InitView();
    void OnTap(int tag) override;
    void OnEventClickRule();
    void AddStarHeadImg(int panel, uint32_t headCode);
    void ShowEffect();

    FACTION_TREE_CASTING_TYPE m_type = FACTION_TREE_CASTING_TYPE::Silver;
    std::string m_barPicture;
};

// The reward that the tree has kept for the member, taken on opening it.
class FactionTreeRewardView : public Screen<FactionTreeRewardView> {
public:
    FactionTreeRewardView() : Screen({.name = "FactionTreeRewardView", .type = eUITYPE::None}) {}

    bool InitView(const MSG_CG_FACTION_GET_TREE_REWARD_G2C& reply,
                  std::span<const _tagFACTION_TREE_REWARD_PACKET> items);
    static FactionTreeRewardView* ShowObject(GameUILayer* parent, const MSG_CG_FACTION_GET_TREE_REWARD_G2C& reply,
                                             std::span<const _tagFACTION_TREE_REWARD_PACKET> items);

private:
    void OnTap(int tag) override;
    void OnEventOK();
};

// How the tree grows.
class FactionTreeRuleView : public Screen<FactionTreeRuleView> {
public:
    FactionTreeRuleView() : Screen({.name = "FactionTreeRuleView", .type = eUITYPE::None}) {}

    static FactionTreeRuleView* OpenFactionTreeRuleView(Node* parent);

private:
    void OnTap(int tag) override;
};
