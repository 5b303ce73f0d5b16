// Chests, which give one prize drawn by weight, and festival boxes, which give all of theirs.

#include "Model/Protocol/Item.h"
#include "Model/Protocol/ItemReplies.h"
#include "sandbox/DropGroups.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

std::vector<_tagRES_DROPGROUP> contentsOf(const Role& role, uint32_t itemId) {
    std::vector<_tagRES_DROPGROUP> contents;
    const _tagRES_ITEM_TYPE* item = role.tables().items().FindData(itemId);
    for (const auto& entry : role.tables().drop_group()) {
        if (item && entry.groupId == item->dropGroup) contents.push_back(entry);
    }
    return contents;
}

// A chest gives one entry of its group, drawn by weight.
std::optional<TableReward> drawFromChest(Role& role, uint32_t chestId) {
    const _tagRES_ITEM_TYPE* item = role.tables().items().FindData(chestId);
    return item ? drawFromGroup(role.world, item->dropGroup) : std::nullopt;
}

void openChest(Role& role, const MSG_CG_ITEM_OPEN_CHEST_C2G& request) {
    const uint32_t chestId = request.itemId;
    const auto prize = ItemId::IsChest(chestId) ? drawFromChest(role, chestId) : std::nullopt;
    MSG_CG_ITEM_OPEN_CHEST_G2C reply;
    if (prize && !role.hasRoomFor(prize->itemId, prize->count)) {
        reply.result = OpenResult::BagFull;
    } else if (!prize || !role.spend(chestId, 1)) {
        reply.result = OpenResult::CannotOpen;
    } else {
        const Granted got = role.grant(prize->itemId, prize->count);
        reply.rewards[0] = {got.convertedHeroId, got.itemId, got.count};
        role.emit(Done{Deed::ItemUsed, 1, chestId});
    }
    role.send(reply);
}

// A box gives the first entries of its group, all of them. Its festival always runs to the end of next year.
_tagSERVER_BOX_INFO describeBox(const Role& role, const _tagRES_ITEM_TYPE& item) {
    constexpr uint32_t kYear = 100'000'000;  // of a time written YYMMDDhhmm
    constexpr uint32_t kNewYearsEve = 12'31'23'59;
    const uint32_t nextYear = role.world.today() / 10000 % 100 + 1;
    _tagSERVER_BOX_INFO box{
        .id = item.id, .name = item.name, .description = item.description, .endTime = nextYear * kYear + kNewYearsEve};
    size_t slot = 0;
    for (const auto& entry : contentsOf(role, item.id)) {
        box.itemIds.set(slot, entry.itemId);
        box.itemCounts.set(slot++, entry.count);
    }
    return box;
}

void listBoxes(Role& role, const EnteringWorld&) {
    MSG_CG_BOXINFO_G2C list;
    size_t count = 0;
    for (const auto& item : role.tables().items()) {
        if (ItemId::IsActivityBox(item.id) && count < std::size(list.boxes))
            list.boxes[count++] = describeBox(role, item);
    }
    role.send(list);
}

// The prizes that the request lists are not trusted.
void openBox(Role& role, const MSG_CG_ITEM_OPEN_ACTIVITYBOX_C2G& request) {
    const _tagRES_ITEM_TYPE* item = role.tables().items().FindData(request.boxId);
    if (!item || !ItemId::IsActivityBox(item->id) || !role.spend(item->id, 1)) {
        return role.send(MSG_CG_ITEM_OPEN_ACTIVITYBOX_G2C{.result = OpenResult::CannotOpen});
    }
    const _tagSERVER_BOX_INFO box = describeBox(role, *item);
    for (size_t slot = 0; slot < box.itemIds.size(); ++slot) role.grant(box.itemIds[slot], box.itemCounts[slot]);
    role.emit(Done{Deed::ItemUsed, 1, item->id});
    role.send(MSG_CG_ITEM_OPEN_ACTIVITYBOX_G2C());
}

const Feature feature([](Registry& on) {
    on.request(openChest);
    on.request(openBox);
    on.event(listBoxes);
});

}  // namespace
}  // namespace sandbox
