/*
 * Shows what an item is used for and where it comes from, in up to three sections: things made
 * from it, heroes who equip it and stages that drop it. InitView() gathers the ids, FillSection()
 * builds rows of two entries and sizes each body, and StackSections() then lays out the visible
 * parts from top to bottom. That order matters, because stacking reads the visibility and heights
 * that filling sets.
 */
#include "View/Item/ItemInfoView.h"

#include "Common/Msg.h"
#include "Controller/GameController.h"
#include "Data/ParserManager.h"
#include "Model/Item/ItemLore.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/HeroHeadView.h"
#include "View/Widgets/HeroTexts.h"
#include "View/Widgets/Rewards.h"
#include "View/Widgets/ScrollBorder.h"

namespace {
enum Tag { kBackground = 3, kClose = 4, kScroll = 7, kIcon = 45, kName = 46, kOtherSource = 47, kNoStages = 123 };
enum Text : uint32_t { kEliteStageName = 10441 };

struct SectionTags {
    int heading;
    int body;
};
// By ITEMINFOVIEW_KIND.
constexpr SectionTags kSections[] = {{8, 13}, {19, 23}, {29, 33}};

struct SideTags {
    int icon;
    int name;
    int advance;
};
// Indexed by side: 0 for a row's first entry, 1 for its second.
constexpr SideTags kSides[] = {{11, 111, 112}, {12, 121, 122}};

constexpr float kRowHeight = 60;
constexpr float kBodyPadding = 10;
constexpr float kSectionGap = 6;
constexpr float kAdvanceGap = 4;

std::vector<ItemInfoEntry> EntriesOf(const std::vector<uint32_t>& ids) {
    std::vector<ItemInfoEntry> entries;
    entries.reserve(ids.size());
    for (const uint32_t id : ids) entries.push_back({id});
    return entries;
}
}  // namespace

ItemInfoCellView* ItemInfoCellView::CreateItemCellView(ITEMINFOVIEW_KIND kind, ItemInfoEntry first,
                                                       ItemInfoEntry second) {
    // An id of 0 means no entry: without a first there is no row, and without a second its widgets
    // are left untouched.
    ItemInfoCellView* row = first.id != 0 ? CreateGameUILayer() : nullptr;
    if (!row) return nullptr;
    row->UpdateCellInfo(0, kind, first);
    if (second.id != 0) row->UpdateCellInfo(1, kind, second);
    return row;
}

void ItemInfoCellView::UpdateCellInfo(size_t side, ITEMINFOVIEW_KIND kind, ItemInfoEntry entry) {
    const SideTags& tags = kSides[side];
    // The kind decides what the id means: a stage for Get, an item for Make and a hero for Equip,
    // the only one that uses the quality.
    if (kind == ITEMINFOVIEW_KIND::Get) {
        const _tagRES_BATTLE* stage = ParserManager::singleton()->Get_RES_BATTLE_Data(entry.id);
        if (!stage) return;
        const std::string name(stage->name);
        const bool elite = GameController::GetBattleType(stage) == kBattleElite;
        SetText(tags.name, elite ? FormatMSG(kEliteStageName, name) : name);
        Place(tags.icon, make<ImageBox>(stage->image + ".png"));
        return;
    }
    SetText(tags.name, RewardName(entry.id));
    if (kind == ITEMINFOVIEW_KIND::Make) {
        ShowReward(Get(tags.icon), entry.id);
        return;
    }
    const auto quality = static_cast<eHERO_QUALITY>(entry.quality);
    HeroHeadView::In(Get(tags.icon)).InitView(entry.id, 0, 0, quality);
    if (const uint32_t advance = GetHeroQualityAdv(quality); advance > 0) {
        // The box is measured after the name is set, since the advance goes right behind it: a box
        // that starts at 20 and is 80 wide puts it at 104.
        const Rect name = Get(tags.name).getBoundingBox();
        SetText(tags.advance, StringWithFormat("+%d", advance));
        Get(tags.advance).setPositionX(name.origin().x + name.width + kAdvanceGap);
        Get(tags.advance).setColor(GetHeroQualityColor(quality));
    }
}

ItemInfoView::ItemInfoView()
    : Screen({.name = "ItemInfoView",
              .type = eUITYPE::ItemInfo,
              .openStyle = UIStyle::Popup,
              .dimTag = kBackground,
              .guideLimit = true,
              .unique = true,
              .z = kZPopup}) {}

bool ItemInfoView::init() {
    AddScrollViewTopBottomBorder(Get<ScrollView>(kScroll));
    return true;
}

void ItemInfoView::OnTap(int tag) {
    if (tag == kBackground || tag == kClose) GuiMgr::Close<ItemInfoView>();
}

void ItemInfoView::InitView(uint32_t itemId) {
    ShowReward(Get(kIcon), itemId);
    SetText(kName, RewardName(itemId));

    const std::vector<ItemInfoEntry> made = EntriesOf(ItemsMadeFrom(itemId));
    const std::vector<ItemInfoEntry> stages = EntriesOf(StagesThatDrop(itemId));
    std::vector<ItemInfoEntry> heroes;
    for (const auto& [heroId, quality] : HeroesWhoEquip(itemId)) heroes.push_back({heroId, quality});
    FillSection(ITEMINFOVIEW_KIND::Make, made);
    FillSection(ITEMINFOVIEW_KIND::Equip, heroes);
    FillSection(ITEMINFOVIEW_KIND::Get, stages);
    StackSections();

    const _tagRES_ITEM_TYPE* item = ItemRow(itemId);
    // The item's own source text appears only when all three lists are empty, and the no-stages
    // note only when another list has entries.
    const bool unlisted = made.empty() && heroes.empty() && stages.empty();
    SetText(kOtherSource, item && unlisted ? item->sourceText.c_str() : "");
    SetWidgetVisible(kNoStages, stages.empty() && !unlisted);
}

void ItemInfoView::FillSection(ITEMINFOVIEW_KIND kind, const std::vector<ItemInfoEntry>& entries) {
    const SectionTags& tags = kSections[static_cast<size_t>(kind)];
    // The Get section stays even when it is empty, while the other two vanish.
    const bool shown = !entries.empty() || kind == ITEMINFOVIEW_KIND::Get;
    SetWidgetVisible(tags.heading, shown);
    Widget& body = Get(tags.body);
    body.setVisible(shown);
    // Rows of an earlier fill would otherwise remain among the new ones.
    body.removeAllNodes();
    // Rounded up, with at least one row: 5 entries need 3 rows and a height of 3 * 60 + 20 = 200,
    // and an empty Get section still gets 80.
    const size_t rows = std::max<size_t>((entries.size() + 1) / 2, 1);
    body.setSize({body.getSize().width, static_cast<float>(rows) * kRowHeight + 2 * kBodyPadding});

    // A body hangs from its top left corner.
    float y = -kBodyPadding;
    for (size_t i = 0; i < entries.size(); i += 2) {
        const ItemInfoEntry second = i + 1 < entries.size() ? entries[i + 1] : ItemInfoEntry{};
        // y is the row's lower edge, so the first row sits at -70 and the next at -130.
        y -= kRowHeight;
        if (auto* row = ItemInfoCellView::CreateItemCellView(kind, entries[i], second)) {
            body.addNode(row)->setPosition({0, y});
        }
    }
}

void ItemInfoView::StackSections() {
    std::vector<Widget*> parts;
    float height = 0;
    for (const SectionTags& tags : kSections) {
        for (Widget* part : {&Get(tags.heading), &Get(tags.body)}) {
            // Hidden parts take up neither height nor a gap.
            if (!part->isVisible()) continue;
            parts.push_back(part);
            height += part->getSize().height + kSectionGap;
        }
    }
    auto& scroll = Get<ScrollView>(kScroll);
    scroll.setInnerSize({scroll.getSize().width, height});
    // This is read back from the scroll view rather than taken from height, so the parts hang from
    // the top of whatever inner size it reports. With 132, a heading 40 high is placed at 132 and
    // its body at 86.
    float top = scroll.getInnerSize().height;
    for (Widget* part : parts) {
        part->setPositionY(top);
        top -= part->getSize().height + kSectionGap;
    }
    scroll.scrollToTop();
}
