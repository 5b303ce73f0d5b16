/*
 * Maintains the scene tree and passes running state, transforms and drawing down through it. A
 * child is linked before it enters, and leaves before it is unlinked; removal for good then also
 * discards the whole subtree. The enter, exit and discard loops walk a copy of the children and
 * recheck each one's parent, because hooks may change the tree meanwhile. The stage's scheduler
 * advances actions and timers, while the node keeps its own lists to find and stop them.
 */
#include "Scene/Node.h"

#include "Actions/Action.h"
#include "Core/Log.h"
#include "Scene/Scheduler.h"
#include "Scene/Stage.h"

#include <algorithm>
#include <atomic>
#include <tuple>

namespace engine {
namespace {
// Shared by all parents and only counted up, so a node that is added again sorts after its
// siblings of equal z-order.
uint64_t arrivals = 0;
std::atomic<size_t> living = 0;

Scheduler& scheduler() {
    return Stage::instance().scheduler();
}
}  // namespace

Node::Node() {
    living.fetch_add(1, std::memory_order_relaxed);
}

Node::~Node() {
    living.fetch_sub(1, std::memory_order_relaxed);
    // A child held by another Ref outlives this node and would keep a dangling parent pointer.
    for (Node* child : m_children) child->m_parent = nullptr;
}

size_t Node::livingCount() {
    return living.load(std::memory_order_relaxed);
}

void Node::attach(Node* child) {
    // The holder itself must be linked here; forwarding it would attach it to itself.
    if (Node* holder = childHolder(); holder && holder != child) return holder->attach(child);
    if (!child || !ENGINE_CHECK(!child->m_parent && child != this)) return;
    child->m_parent = this;
    child->m_arrival = ++arrivals;
    child->m_discarded = false;
    // The newcomer has the highest arrival number, so appending keeps the order unless its z-order
    // is lower: after a last child at 5, another 5 fits, but a 3 calls for a sort.
    if (!m_children.empty() && m_children.back()->m_zOrder > child->m_zOrder) m_childrenSorted = false;
    m_children.emplace_back(child);
    onChildAdded(*child);
    if (m_running) child->enter();
}

void Node::detach() {
    Node* parent = m_parent;
    if (!parent) return;
    // The parent's Ref may be the last one, and the node is still used after the erase below.
    keepForFrame();
    leave();
    if (m_parent != parent) return;  // onExit has moved or removed the node itself
    std::erase_if(parent->m_children, [this](const Node* child) { return child == this; });
    m_parent = nullptr;
    parent->onChildRemoved(*this);
}

void Node::removeFromParent() {
    // A node without a parent is discarded too: detach() returns at once, but discard() still ends
    // its actions and timers.
    keepForFrame();
    detach();
    discard();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = getChildByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    if (Node* holder = childHolder()) return holder->removeAllChildren();
    for (Node* child : std::vector(getChildren())) {
        if (child->m_parent == this) child->removeFromParent();
    }
}

void Node::discard() {
    stopAllActions();
    unscheduleAll();
    // The flag keeps onDiscard() to one call until the node is attached or entered again.
    if (!std::exchange(m_discarded, true)) onDiscard();
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this) child->discard();
    }
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    // Sorting waits until the order is needed. Pairs of z-order and arrival (0, 7), (-1, 9), (0,
    // 3) become (-1, 9), (0, 3), (0, 7).
    if (!m_childrenSorted) {
        m_childrenSorted = true;
        std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
            return std::tie(a->m_zOrder, a->m_arrival) < std::tie(b->m_zOrder, b->m_arrival);
        });
    }
    return m_children;
}

Node* Node::getChildByTag(int tag) const {
    if (const Node* holder = childHolder()) return holder->getChildByTag(tag);
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

void Node::setZOrder(int zOrder) {
    if (zOrder == m_zOrder) return;
    m_zOrder = zOrder;
    if (m_parent) m_parent->m_childrenSorted = false;
}

void Node::enter() {
    if (m_running) return;
    // Keeps the node alive if its own onEnter() removes it.
    const Ref<Node> self = this;
    // attach() clears the flag on the added node alone; its descendants lose it here.
    m_discarded = false;
    onEnter();
    if (m_running) onEnterTransitionDidFinish();
}

void Node::leave() {
    // Cleared first, so that an onExit that removes the node again does not run twice.
    if (std::exchange(m_running, false)) onExit();
}

void Node::onEnter() {
    // Set before the loop, so that a child added by a hook is entered by attach(); the copy does
    // not hold it.
    m_running = true;
    for (Node* child : std::vector(getChildren())) {
        if (m_running && child->m_parent == this) child->enter();
    }
}

void Node::onExit() {
    for (Node* child : std::vector(getChildren())) {
        if (child->m_parent == this) child->leave();
    }
}

Affine Node::toParentTransform() const {
    // Scale and rotation turn about the pivot, then the origin moves to the transformed corner. By
    // corner, with position (10, 20), size 100 by 50, a central anchor and scale 2, the pivot
    // lands on (60, 45) and the corner on (-40, -5).
    const Vec2 pivot = m_contentSize.at(m_anchor);
    const Vec2 position = m_placement == Placement::ByCorner ? m_position + pivot : m_position;
    Affine transform = Affine::place(position, m_scale, m_rotation);
    if (m_placement == Placement::OriginAtAnchor) return transform;
    const Vec2 corner = transform.apply(-pivot);
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::toWorldTransform() const {
    return m_parent ? m_parent->toWorldTransform() * toParentTransform() : toParentTransform();
}

bool Node::isShowing() const {
    return isDrawn() && (!m_parent || m_parent->isShowing());
}

DrawState Node::drawStateUnder(const DrawState& parent) const {
    return {parent.transform * toParentTransform(), parent.tint * m_tint, parent.grey || m_grey};
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (isDrawn()) drawWithChildren(renderer, drawStateUnder(parent));
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const auto& children = getChildren();
    size_t next = 0;
    // Relies on the sorted order: one index runs through the negative z-orders, pauses for the
    // node's own picture, then finishes the rest.
    for (; next < children.size() && children[next]->m_zOrder < 0; ++next) children[next]->visit(renderer, state);
    draw(renderer, state);
    for (; next < children.size(); ++next) children[next]->visit(renderer, state);
}

Action* Node::runAction(Action* action, int tag) {
    if (!action || !ENGINE_CHECK(!action->isRunning())) return action;
    // Ended actions are cleared out here, so the list does not grow with each action run.
    std::erase_if(m_actions, [this](const Action* old) { return !old->isRunningOn(*this); });
    m_actions.emplace_back(action);
    action->setTag(tag);
    scheduler().run(*action, *this);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && action->isRunningOn(*this)) action->stop();
}

void Node::stopActionsByTag(int tag) {
    for (Action* action : m_actions) {
        if (action->getTag() == tag) stopAction(action);
    }
}

void Node::stopAllActions() {
    // The list is emptied first, so an action started during the stops goes into a fresh list and
    // survives.
    for (Action* action : std::exchange(m_actions, {})) stopAction(action);
}

bool Node::hasActions() const {
    return std::ranges::any_of(m_actions, [this](const Action* action) { return action->isRunningOn(*this); });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(
        m_actions, [&](const Action* action) { return action->isRunningOn(*this) && action->getTag() == tag; });
}

void Node::scheduleUpdate(int priority) {
    if (m_update && m_update->getPriority() == priority) return;
    unscheduleUpdate();
    m_update = scheduler().everyFrame(
        this, [this](float dt) { update(dt); }, priority);
}

void Node::unscheduleUpdate() {
    if (m_update) m_update->cancel();
    m_update = nullptr;
}

Timer* Node::findTimer(std::string_view name) const {
    // Timers without a name are never found, which is what lets several of them run side by side.
    if (name.empty()) return nullptr;
    for (Timer* timer : m_timers) {
        if (timer->isActive() && timer->m_name == name) return timer;
    }
    return nullptr;
}

Timer& Node::addTimer(std::string_view name, Timer* timer) {
    unschedule(name);
    std::erase_if(m_timers, [](const Timer* old) { return !old->isActive(); });
    timer->m_name = name;
    return *m_timers.emplace_back(timer);
}

void Node::schedule(std::string_view name, float seconds, std::function<void(float)> callback) {
    const Timer* old = findTimer(name);
    // Read before addTimer() drops the old timer. With 3 seconds counted, a change to an interval
    // of 5 calls back after 2 more.
    const double elapsed = old ? old->m_elapsed : 0;
    addTimer(name, scheduler().every(this, seconds, std::move(callback))).m_elapsed = elapsed;
}

void Node::scheduleOnce(std::string_view name, float seconds, std::function<void()> callback) {
    addTimer(name, scheduler().after(this, seconds, std::move(callback)));
}

void Node::unschedule(std::string_view name) {
    if (Timer* timer = findTimer(name)) timer->cancel();
}

void Node::unscheduleAll() {
    unscheduleUpdate();
    for (Timer* timer : std::exchange(m_timers, {})) timer->cancel();
}

bool Node::isScheduled(std::string_view name) const {
    return findTimer(name) != nullptr;
}

}  // namespace engine
