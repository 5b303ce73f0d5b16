#pragma once

#include "Model/Pray/PrayInterface.h"
#include "View/Framework/GameUILayer.h"
#include "View/Framework/UIChain.h"

// The line that tells of the next free draw: a countdown, the draws left today, or nothing.
std::string FmtFreeInfo(int remain, int total, int64_t seconds);

// Base of a draw's two faces, its card and its purchase panel, which take turns in one place of the pray screen.
class PrayPanel : public GameUILayer, public UIChainAble {
public:
    virtual void updateTips() {}
    virtual void updateFreeInfo() {}
    virtual void updatePrice() = 0;

    // It misses the refreshes while the other face shows, so it catches up here.
    void onEnter() override;

protected:
    struct FreeInfoTags {
        int count;
        int countdown;
        int countdownCaption;
    };

    PrayPanel(ScreenTraits traits, PrayInterface& pray)
        : GameUILayer(std::move(traits)), UIChainAble(this, true), m_pray(pray) {}

    PrayInterface& Pray() const { return m_pray; }
    // Of `count` widgets with consecutive tags, shows one.
    void ShowOneOf(int firstTag, int count, int index) const;
    void ShowForKind(int coinTag, int kinds) const;
    // The diamond's tag follows the silver's.
    void ShowCurrency(int silverTag) const;
    // The price of one draw, or that it is free.
    void ShowPrice(int tag) const;
    // `onFree` runs when a countdown has run out.
    void SetFreeInfo(FreeInfoTags tags, std::function<void()> onFree);
    void ShowReturnArrow(int tag) const;
    void TurnOver();

private:
    PrayInterface& m_pray;
};
