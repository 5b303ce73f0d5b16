#pragma once

#include <string>

#include "Scene/Layer.h"

// Stands for a web page that the host shows over the game, for as long as the layer lives.
class FMLayerWebView final : public engine::Layer {
public:
    static FMLayerWebView* create() { return engine::make<FMLayerWebView>(); }
    ~FMLayerWebView() override;

    void SetURL(std::string url) { m_url = std::move(url); }
    // The area is in design coordinates.
    void showWeb(const engine::Rect& area) const;

    void webViewDidFinishLoad() {}
    void onBackbuttonClick() {}

private:
    std::string m_url;
};
