#pragma once

#include "View/Framework/GameUILayer.h"

class _GAME_UPDATER;

// Downloads and installs resource packages up to the one that the version reply names, then lets the launch go on.
class GameUpdateView : public Screen<GameUpdateView> {
public:
    GameUpdateView(_GAME_UPDATER& updater, std::string package)
        : Screen({.name = "GameUpdateView", .layout = "LocalUpdateView.json", .unique = true}), m_updater(updater),
          m_package(std::move(package)) {}

    void onEnter() override;
    void update(float dt) override;

private:
    void StartUpdate();
    void ShowProgress(bool unzipping);
    void OnPackageInstalled();
    void OfferRetry();

    _GAME_UPDATER& m_updater;
    std::string m_package;
    bool m_failedUnzipping = false;
};
