#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Model/Protocol/Pray.h"
#include "Model/Protocol/RoleRecords.h"

enum class ePrayTipsType { FirstCoin, Coin, FirstDiamond, Diamond, Hero };

// One kind of draw: its prices, its free draws and what it gave last.
class PrayInterface {
public:
    struct ResultTitle {
        std::string_view image;
        std::string_view effect;
    };

    virtual ePRAY_TYPE getPrayType() const = 0;
    virtual ePrayTipsType GetTipsType() const = 0;

    virtual bool canBeFree() const = 0;
    virtual bool isFreeNow() const = 0;
    // The free draws left today. A total of 0 means that there is no daily limit.
    virtual int getFreeRemain(int* total = nullptr) const = 0;
    virtual void IncreaseUsedFreeTimes(uint8_t draws) = 0;
    virtual void IncreaseUsedTimes(uint16_t draws) = 0;
    // By the device's clock, in seconds since the epoch.
    virtual uint32_t getUnlockFreeTime() const = 0;
    virtual void setUnlockFreeTime(uint32_t secondsFromNow) = 0;
    virtual void setNextUnlockFreeTime() = 0;
    virtual uint32_t getCDTime() const = 0;

    virtual uint32_t getMoneyType(std::string_view* icon = nullptr) const = 0;
    virtual uint32_t getPrice() const = 0;
    // The ratio is to the price of ten single draws.
    virtual uint32_t getPriceOfTen(float* ratio = nullptr) const = 0;
    // Only sends the request: the caller checks the money and records the pending purchase. `guideDraw` is 1 or 2
    // for the newbie guide's two fixed draws, and otherwise 0. False when it could not be sent.
    virtual bool buy(int draws, uint8_t guideDraw) const = 0;

    virtual ResultTitle getResultTitle() const = 0;
    virtual const std::vector<_tagPrayRewardItem>& getResultItems() const = 0;
    virtual void setResultItems(std::span<const _tagPrayRewardItem> items) = 0;

protected:
    ~PrayInterface() = default;
};

class PrayInterfaceBase : public PrayInterface {
public:
    explicit PrayInterfaceBase(ePRAY_TYPE type) : m_type(type) {}
    virtual ~PrayInterfaceBase() = default;

    ePRAY_TYPE getPrayType() const override { return m_type; }
    ePrayTipsType GetTipsType() const override;

    bool canBeFree() const override;
    bool isFreeNow() const override;
    int getFreeRemain(int* total = nullptr) const override;
    void IncreaseUsedFreeTimes(uint8_t draws) override;
    void IncreaseUsedTimes(uint16_t draws) override;
    uint32_t getUnlockFreeTime() const override;
    void setUnlockFreeTime(uint32_t secondsFromNow) override;
    void setNextUnlockFreeTime() override { setUnlockFreeTime(getCDTime()); }
    uint32_t getCDTime() const override;

    uint32_t getMoneyType(std::string_view* icon = nullptr) const override;
    uint32_t getPrice() const override;
    uint32_t getPriceOfTen(float* ratio = nullptr) const override;
    bool buy(int draws, uint8_t guideDraw) const override;

    ResultTitle getResultTitle() const override;
    const std::vector<_tagPrayRewardItem>& getResultItems() const override { return m_resultItems; }
    void setResultItems(std::span<const _tagPrayRewardItem> items) override;

private:
    ePRAY_TYPE m_type;
    std::vector<_tagPrayRewardItem> m_resultItems;
};

class HeroPray : public PrayInterfaceBase {
public:
    HeroPray() : PrayInterfaceBase(ePRAY_TYPE::Hero) {}

    // Both are left empty while the lists are being fetched, and when this draw is disabled.
    void getPrayHeros(std::vector<uint32_t>& featured, std::vector<uint32_t>& others) const;
};
