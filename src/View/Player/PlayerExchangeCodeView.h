#pragma once

#include "View/Framework/GameUILayer.h"
#include "Widgets/EditBox.h"

// Takes a gift code and sends it in capitals.
class PlayerExchangeCodeView : public Screen<PlayerExchangeCodeView> {
public:
    PlayerExchangeCodeView() : Screen({.name = "PlayerExchangeCodeView", .unique = true, .plainClose = true}) {}

    // The code as it is sent, or nothing when its length is not the server's.
    static std::optional<std::string> PrepareCode(std::string_view typed);

    void close() override;

private:
    bool init() override;
    void OnTap(int tag) override;
    void OnEventBtn();

    Ref<EditBox> m_code;
};

// What a redeemed code gave, up to six items.
class PlayerExchangeCodeRewardView : public Screen<PlayerExchangeCodeRewardView> {
public:
    static constexpr size_t kSlots = 6;

    PlayerExchangeCodeRewardView()
        : Screen({.name = "PlayerExchangeCodeRewardView", .unique = true, .z = kZConfirm, .plainClose = true}) {}

    static void ItemList(std::span<const uint32_t, kSlots> itemIds, std::span<const uint32_t, kSlots> counts);

    void touchEvent(Widget* sender, TouchPhase phase) override;
    void close() override;

private:
    bool init() override;

    static std::array<uint32_t, kSlots> s_itemIds;
    static std::array<uint32_t, kSlots> s_counts;
};
