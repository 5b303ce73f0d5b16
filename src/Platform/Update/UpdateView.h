#pragma once

#include <functional>

#include "View/Framework/GameUILayer.h"

// Starts an update that the update manager has prepared, shows its progress, and removes itself once it is installed.
// The game does not open it: the launch screen has GameUpdateView.
class UpdateView final : public Screen<UpdateView> {
public:
    using OnUpdated = std::function<void(const std::string& recordedVersion, const std::string& newVersion)>;

    explicit UpdateView(OnUpdated onUpdated = {});

    void update(float dt) override;

private:
    bool init() override;
    void ShowProgress(uint32_t done, uint32_t total);

    OnUpdated m_onUpdated;
};
