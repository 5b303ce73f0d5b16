/*
 * Opens the task screen and keeps the title bar in step: opening fills the list, focuses the entry
 * for that kind and updates the tips, while AfterClose updates them again and clears the focus.
 */
#include "View/Task/GuiMgrTask.h"

#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Task/TaskView.h"

namespace {
// Above the -12 of the list's rows, which are therefore asked first.
constexpr int kTaskTouchPriority = -10;
}  // namespace

bool OpenTaskView() {
    return OpenTaskView(eMISSION_CLASSIFY_TYPE::Main);
}

bool OpenTaskView(eMISSION_CLASSIFY_TYPE kind) {
    TaskView* screen = GuiMgr::Open<TaskView>();
    if (!screen) return false;
    screen->InitView(kind);
    screen->setTouchGroupPriorityValue(kTaskTouchPriority);
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) {
        title->SetFocusVisible(kind == eMISSION_CLASSIFY_TYPE::Daily ? TitleUILayer::kDailyTasks
                                                                     : TitleUILayer::kTasks);
        title->UpdateTips();
    }
    return true;
}

void TaskView::AfterClose() {
    if (TitleUILayer* title = GuiMgr::Find<TitleUILayer>()) {
        title->UpdateTips();
        title->SetFocusVisible(0);
    }
}
