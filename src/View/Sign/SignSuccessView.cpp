/*
 * Shows a panel with one or two rewards over a given node. The public overloads differ in where
 * the rewards and title come from, and they all end in Open, which fills the layout, enlarges it
 * for a second reward and attaches it to the node. The mission overload reads its rewards from the
 * mission table and also tags the panel, so that a new one replaces the last.
 */
#include "View/Sign/SignSuccessView.h"

#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Protocol/MissionKinds.h"
#include "View/Framework/GuiMgr.h"
#include "View/Task/TaskView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag {
    kFrame = 1,
    kTitle = 2,
    kBackground = 3,
    kRibbon = 4,
    kFirstText = 11,
    kFirstIcon = 12,
    kClose = 13,
    kSecondText = 14,
    kSecondIcon = 15,
};
enum Text : uint32_t { kItemLine = 10173, kMonthlyCardTitle = 10368, kLoginGiftTitle = 11172 };

constexpr int kMissionTouchPriority = -20;

// Two missions have titles of their own; the rest use the title from the table.
std::string MissionTitle(const _tagRES_MISSION& task) {
    if (task.id == mission::kMonthlyCard) return GetMSG(kMonthlyCardTitle);
    if (task.id == mission::kDailyLogin) return GetMSG(kLoginGiftTitle);
    return task.title;
}
}  // namespace

SignSuccessView* SignSuccessView::OpenSignSuccessView(Node* node, uint32_t missionId) {
    const _tagRES_MISSION* mission = ParserManager::singleton()->Get_RES_MISSION_Data(missionId);
    // Checked before the earlier panel is removed, so an unknown mission leaves that panel
    // standing.
    if (!node || !mission) return nullptr;
    // Keeps a node to one mission panel. Panels from the other overloads do not get this tag here
    // and are not looked for.
    if (Node* earlier = node->getChildByTag(kMissionTag)) earlier->removeFromParent();
    const std::string title = MissionTitle(*mission);
    const TableReward& first = mission->rewards[0];
    const TableReward& second = mission->rewards[1];
    // Open uses the title's address during the call only, so a local string is enough.
    SignSuccessView* view = Open(node, first.itemId, first.count, second.itemId, second.count, &title);
    if (!view) return nullptr;
    view->setTag(kMissionTag);
    view->setTouchPriority(kMissionTouchPriority);
    return view;
}

SignSuccessView* SignSuccessView::OpenSignSuccessView(Node* node, uint32_t item1, uint32_t count1, uint32_t item2,
                                                      uint32_t count2, const std::string& title) {
    return Open(node, item1, count1, item2, count2, &title);
}

SignSuccessView* SignSuccessView::OpenSignSuccessView(Node* node, uint32_t item, uint32_t count,
                                                      const std::string& title) {
    // The zeros stand for no second reward.
    return Open(node, item, count, 0, 0, &title);
}

SignSuccessView* SignSuccessView::OpenSignSuccessView(Node* node, uint32_t item, uint32_t count) {
    // Without a title the layout keeps its own text.
    return Open(node, item, count, 0, 0, nullptr);
}

SignSuccessView* SignSuccessView::Open(Node* node, uint32_t item1, uint32_t count1, uint32_t item2, uint32_t count2,
                                       const std::string* title) {
    if (!node) return nullptr;
    SignSuccessView* view = CreateGameUILayer();
    if (!view) return nullptr;
    if (title) view->SetText(kTitle, *title);
    view->ShowItem(kFirstText, kFirstIcon, item1, count1);
    // A second reward needs both an id and a count; if either is zero, its widgets are hidden and
    // the panel keeps its size.
    const bool two = item2 != 0 && count2 != 0;
    view->SetWidgetVisible(kSecondText, two);
    view->SetWidgetVisible(kSecondIcon, two);
    if (two) {
        view->ShowItem(kSecondText, kSecondIcon, item2, count2);
        view->GrowForTwo();
    }
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        widget->addChild(view);
    } else {
        node->addChild(view);
    }
    // Above the task screen's list, whose rows are drawn over the screen's other widgets.
    if (const TaskView* tasks = GuiMgr::Find<TaskView>()) {
        // Applies whenever the task screen is open, whichever node holds the panel.
        if (const Node* list = tasks->GetTableView()) view->setZOrder(list->getZOrder() + 2);
    }
    return view;
}

void SignSuccessView::ShowItem(int textTag, int iconTag, uint32_t item, uint32_t count) {
    SetText(textTag, StringWithFormat(GetMSG(kItemLine), RewardName(item), count));
    ShowReward(Get(iconTag), item, count).EnableTip();
}

// The layout is drawn for one reward. For two the frame and the background grow about their centres by one
// background's height, and the second goes below the first.
void SignSuccessView::GrowForTwo() {
    Widget& background = Get(kBackground);
    // Rounded down to a whole number, which every later size and shift is based on. A background
    // 100.5 high counts as 100: it becomes 200 high, the frame gains 100, and the parts move by
    // 50.
    const float height = std::floor(background.getSize().height);
    const auto move = [this](int tag, float dy) {
        Widget& widget = Get(tag);
        widget.setPositionY(widget.getPosition().y + dy);
    };
    background.setSize({background.getSize().width, height * 2});
    // Growing about its centre lifts the background's top by half the added height. All four
    // widgets rise by that much, so the first reward keeps its distance from the top and the
    // second its distance from the first.
    for (const int tag : {kFirstText, kFirstIcon, kSecondText, kSecondIcon}) move(tag, height / 2);
    Widget& frame = Get(kFrame);
    frame.setSize({frame.getSize().width, frame.getSize().height + height});
    // The ribbon follows the frame's upper edge and the close button its lower edge.
    move(kRibbon, height / 2);
    move(kClose, -height / 2);
}

void SignSuccessView::OnTap(int tag) {
    // The panel was attached to a node by Open, so it leaves by detaching itself from that node.
    if (tag == kClose) removeFromParent();
}
