#pragma once

#include <string>

#include "Model/Protocol/RoleRecords.h"

struct _tagRES_ITEM_TYPE;

// One stack of an item type.
class Item {
public:
    Item() = default;
    explicit Item(const _tagCLIENT_ITEM_INFO_PACKET& packet) { SerializeInfo(packet); }
    void SerializeInfo(const _tagCLIENT_ITEM_INFO_PACKET& packet);

    uint32_t GetItemID() const { return m_info.id; }
    uint16_t GetNum() const { return m_info.count; }
    void SetNum(uint16_t count) { m_info.count = count; }
    uint32_t GetExp() const { return m_info.exp; }
    void SetExp(uint32_t exp) { m_info.exp = exp; }

    // The row of "items"; null when the id has none.
    const _tagRES_ITEM_TYPE* GetResItemType() const { return m_row; }
    // The id, or 0 without a row.
    uint32_t GetItemTypeCode() const { return m_row ? GetItemID() : 0; }
    uint32_t GetSalePrice() const;

    // The id in digits without a row.
    static std::string GetName(uint32_t itemId);
    std::string GetName() const { return GetName(GetItemID()); }
    static std::string GetItemIconName(uint32_t itemId, bool small);
    std::string GetItemIconName(bool small) const { return GetItemIconName(GetItemID(), small); }
    // Empty without a row.
    static std::string GetQualityFrameName(uint32_t itemId);
    std::string GetQualityFrameName() const { return GetQualityFrameName(GetItemID()); }

    // Values that no item of this game carries.
    uint32_t GetCostExp() const { return 999999; }
    uint32_t GetItemAblityValue() const { return 0; }
    uint32_t GetAblityType() const { return 0; }
    uint32_t GetSrciptID() const { return 0; }
    uint32_t GetAvailableNum() const { return 0; }
    uint32_t GetFeteLevel() const { return 0; }

private:
    _tagCLIENT_ITEM_INFO_PACKET m_info;
    const _tagRES_ITEM_TYPE* m_row = nullptr;
};
