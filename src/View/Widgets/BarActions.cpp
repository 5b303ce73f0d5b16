#include "View/Widgets/BarActions.h"

#include "Widgets/ProgressBar.h"

namespace {
void ShowProgress(Node& node, float from, float to, float progress) {
    if (auto* bar = dynamic_cast<ProgressBar*>(&node)) bar->setPercent(static_cast<int>(from + (to - from) * progress));
}
}  // namespace

void LoadingBarProgressFromTo::onProgress(Node& node, float progress) {
    ShowProgress(node, m_from, m_to, progress);
}

void LoadingBarProgressTo::onStart(Node& node) {
    if (const auto* bar = dynamic_cast<ProgressBar*>(&node)) m_from = static_cast<float>(bar->getPercent());
}

void LoadingBarProgressTo::onProgress(Node& node, float progress) {
    ShowProgress(node, m_from, m_to, progress);
}
