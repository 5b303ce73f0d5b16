#include "Core/Object.h"

#include <vector>

namespace engine {
namespace {
/// What a dying object's count is set to, so that a passing Ref in its destructor cannot delete it twice.
constexpr uint32_t kDying = 1U << 30;

struct Pool {
    std::vector<Object*> objects;
    ~Pool() { drainPool(); }
};
thread_local Pool pool;
}  // namespace

Object::~Object() {
    if (!m_lifeline) return;
    m_lifeline->alive = false;
    dropLifeline(m_lifeline);
}

void Object::keepForFrame() {
    if (m_references >= kDying) return;
    retain();
    pool.objects.push_back(this);
}

void Object::release() const {
    if (--m_references > 0) return;
    m_references = kDying;
    if (m_lifeline) m_lifeline->alive = false;
    delete this;
}

Object::Lifeline* Object::holdLifeline(const Object& object) {
    if (!object.m_lifeline) object.m_lifeline = new Lifeline{.alive = object.m_references < kDying};
    ++object.m_lifeline->holders;
    return object.m_lifeline;
}

void Object::dropLifeline(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
}

void drainPool() {
    // By index, because a destructor may add to the pool.
    std::vector<Object*>& objects = pool.objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (Object* object = std::exchange(objects[i], nullptr)) object->release();
    }
    objects.clear();
}

}  // namespace engine
