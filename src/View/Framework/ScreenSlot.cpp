/*
 * Keeps track of open screens by class key without owning them, except while they are hidden. A
 * slot holds a weak reference for finding and a strong one between Hide() and Show(). The free
 * functions look a slot up in one shared map, whose entries stay when their screens go and are
 * simply set again by the next opening.
 */
#include "View/Framework/ScreenSlot.h"

#include "View/Framework/GameUILayer.h"
#include "View/Framework/GuiMgr.h"

#include <algorithm>
#include <map>

GameUILayer* ScreenSlotBase::Layer() const {
    return m_layer && !m_layer->isDiscarded() ? m_layer.get() : nullptr;
}

void ScreenSlotBase::SetLayer(GameUILayer* layer) {
    m_layer = layer;
    // Drops the hold on a screen hidden earlier, which would otherwise be kept alive by a slot
    // that no longer names it.
    m_hidden = nullptr;
}

void ScreenSlotBase::CloseStyled() {
    if (GameUILayer* layer = Layer()) layer->CloseWithStyle(true);
    // A screen still playing its close leaves the slot at once, so the slot can take a new one
    // meanwhile.
    if (m_layer && m_layer->IsClosing()) SetLayer(nullptr);
}

void ScreenSlotBase::ClosePlain() {
    if (GameUILayer* layer = Layer()) layer->removeFromParent();
    m_hidden = nullptr;
}

void ScreenSlotBase::Hide() {
    // The strong reference is taken before the detach, as the parent may have been the only owner.
    m_hidden = Layer();
    if (m_hidden) m_hidden->detach();
}

bool ScreenSlotBase::Show() {
    // The hold ends even when this fails; the local reference keeps the screen alive until it has
    // a parent.
    const Ref<GameUILayer> hidden = std::exchange(m_hidden, nullptr);
    if (!hidden || hidden->isDiscarded() || hidden->getParent()) return false;
    GuiMgr::singleton()->addChild(hidden.get());
    return true;
}

namespace {
class RememberedSlot : public ScreenSlotBase {
public:
    void Set(GameUILayer* screen, void* typed) {
        m_typed = typed;
        SetLayer(screen);
    }
    // The pointer is kept as it was passed in, since the caller casts it straight back to its own
    // class. The weak layer guards it from being read after the screen is gone.
    void* Typed() const { return Layer() ? m_typed : nullptr; }

private:
    void* m_typed = nullptr;
};

std::map<const void*, RememberedSlot>& Remembered() {
    static auto* screens = new std::map<const void*, RememberedSlot>;  // never destroyed, as the nodes may outlive it
    return *screens;
}

RememberedSlot* SlotOf(const void* key) {
    const auto found = Remembered().find(key);
    return found == Remembered().end() ? nullptr : &found->second;
}
}  // namespace

void RememberScreen(const void* key, GameUILayer* screen, void* typed) {
    Remembered()[key].Set(screen, typed);
}

void* FindScreen(const void* key) {
    const RememberedSlot* slot = SlotOf(key);
    const GameUILayer* screen = slot ? slot->Layer() : nullptr;
    return screen && !screen->IsClosing() ? slot->Typed() : nullptr;
}

GameUILayer* RememberedScreen(const void* key) {
    const RememberedSlot* slot = SlotOf(key);
    return slot ? slot->Layer() : nullptr;
}

void HideScreen(const void* key) {
    if (RememberedSlot* slot = SlotOf(key)) slot->Hide();
}

bool ShowScreen(const void* key) {
    RememberedSlot* slot = SlotOf(key);
    // One closed while it was hidden stays closed.
    const GameUILayer* screen = slot ? slot->Layer() : nullptr;
    return screen && !screen->IsClosing() && slot->Show();
}

void ForgetScreen(const void* key) {
    if (RememberedSlot* slot = SlotOf(key)) slot->Set(nullptr, nullptr);
}

GameUILayer* FindScreenByOrigin(eSceneType battle) {
    for (const auto& [key, slot] : Remembered()) {
        GameUILayer* screen = slot.Layer();
        // The map is ordered by key address, so if two screens match, the order of opening does
        // not decide which is returned.
        if (screen && !screen->IsClosing() && std::ranges::count(screen->Traits().origin, battle) > 0) return screen;
    }
    return nullptr;
}
