/*
 * Keeps one shared veil whose black child does the fading. setEnable puts the veil into the game
 * view or takes it out, while the fades just drive the black child, so enabling and fading are
 * separate steps for the caller.
 */
#include "View/Framework/Veil.h"

#include "Actions/Actions.h"
#include "Render/ColorLayer.h"
#include "View/Framework/Layering.h"
#include "View/Framework/NodeSingleton.h"
#include "View/GameView.h"

Veil::Veil() : m_black(addChild(make<ColorLayer>(Color4(kBlack, 0)))) {
    setMyTouchPriority(kTouchWait);
}

Veil* Veil::singleton() {
    return NodeSingleton<Veil>::Get();
}

void Veil::cleanupSingleton() {
    NodeSingleton<Veil>::Drop();
}

void Veil::setEnable(bool enabled) {
    setTouchEnabled(enabled);
    if (!enabled) {
        detach();
    } else if (!getParent()) {
        GameView::singleton()->addChild(this, kZVeil);
    }
}

void Veil::screenFadeOutWithTime(float seconds, std::function<void()> done) {
    fadeWithTime(act::fadeIn(seconds), std::move(done));
}

void Veil::screenFadeInWithTime(float seconds, std::function<void()> done) {
    fadeWithTime(act::fadeOut(seconds), std::move(done));
}

void Veil::fadeWithTime(Action* fade, std::function<void()> done) {
    // The previous sequence may have ended by hiding the layer, so it is shown again first.
    m_black->setVisible(true);
    m_black->stopAllActions();
    m_black->runAction(act::sequence(fade, act::hide(), act::call(std::move(done))));
}
