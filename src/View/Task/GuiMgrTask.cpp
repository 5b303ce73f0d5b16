#include "View/Framework/GuiMgr.h"
#include "View/Home/TitleUILayer.h"
#include "View/Task/TaskView.h"

namespace {
constexpr int kTaskTouchPriority = -10;
}  // namespace

bool GuiMgr::OpenTaskView() {
    return OpenTaskView(eMISSION_CLASSIFY_TYPE::Main);
}

bool GuiMgr::OpenTaskView(eMISSION_CLASSIFY_TYPE kind) {
    TaskView* screen = Open(m_TaskView, kZPopup);
    if (!screen) return false;
    screen->InitView(kind);
    screen->setTouchGroupPriorityValue(kTaskTouchPriority);
    if (TitleUILayer* title = getTitleUILayer()) {
        title->SetFocusVisible(kind == eMISSION_CLASSIFY_TYPE::Daily ? TitleUILayer::kDailyTasks
                                                                     : TitleUILayer::kTasks);
        title->UpdateTips();
    }
    return true;
}

void GuiMgr::CloseTaskView() {
    if (!getTaskView()) return;
    m_TaskView.CloseStyled();
    if (TitleUILayer* title = getTitleUILayer()) {
        title->UpdateTips();
        title->SetFocusVisible(0);
    }
}
