#pragma once

#include "View/Framework/GameUILayer.h"

// A shop's offer to buy all of the role's valuables at once.
class AutoSell : public Screen<AutoSell> {
public:
    AutoSell() : Screen({.name = "AutoSell"}) {}

    // Null, with nothing shown, when the role has no valuables.
    static AutoSell* ShowObject(Node* parent);

private:
    bool InitView();
    void OnTap(int tag) override;
};
