/*
 * Pairs a stack's packet with its table row, and turns item ids into names and image frames. The
 * row is looked up once in SerializeInfo for the stack itself, while the static getters look it up
 * on each call and so work for ids the bag does not hold.
 */
#include "Model/Item/Item.h"

#include "Common/Engine.h"
#include "Common/Format.h"
#include "Data/ParserManager.h"
#include "Model/Lookup.h"
#include "Model/SheetFrame.h"

namespace {

const _tagRES_ITEM_TYPE* ItemRow(uint32_t itemId) {
    return ParserManager::singleton()->Get_RES_ITEM_TYPE_Data(itemId);
}

}  // namespace

void Item::SerializeInfo(const _tagCLIENT_ITEM_INFO_PACKET& packet) {
    m_info = packet;
    m_row = ItemRow(packet.id);
}

uint32_t Item::GetSalePrice() const {
    return m_row ? m_row->salePrice : 0;
}

std::string Item::GetName(uint32_t itemId) {
    const auto* row = ItemRow(itemId);
    return row ? std::string(row->name) : std::to_string(itemId);
}

std::string Item::GetItemIconName(uint32_t itemId, bool small) {
    return SheetFrameOr(StringWithFormat(small ? "item_%d_30.png" : "item_%d.png", itemId), "Item.plist",
                        "item_1000001.png");
}

std::string Item::GetQualityFrameName(uint32_t itemId) {
    static constexpr const char* kFrames[] = {"n_bg_item100_sliver.png", "n_bg_item100_green.png",
                                              "n_bg_item100_blue.png", "n_bg_item100_purple.png",
                                              "n_bg_item100_gold.png"};
    const auto* row = ItemRow(itemId);
    if (!row) return {};
    // Quality counts from 1, so 3 picks index 2, the blue frame. A quality of 0 wraps to a huge
    // index, for which ElementAt gives null.
    const auto* frame = ElementAt(kFrames, row->quality - 1);
    return ENGINE_CHECK(frame) ? *frame : kFrames[0];
}
