/*
 * Wraps a skeleton's armature in a node that remembers which action was last played and whether it
 * was stopped. The factories refuse an empty name or a null row, build the view and then pass the
 * starting action to Play, which the later switches go through as well. A request to stand during
 * a hit is put off to a timer, which calls StandAfterHit until the hit has ended.
 */
#include "View/Widgets/SkeletonView.h"

#include "Data/ParserManager.h"
#include "Skeleton/SkeletonLibrary.h"

namespace {
constexpr std::string_view kWaitTimer = "stand after hit";
constexpr float kWaitSeconds = 0.05F;
}  // namespace

SkeletonView::SkeletonView(std::string_view name)
    : m_skeletonName(ModifySkeletonFileInfo(name).name), m_armature(addChild(Armature::create(name))) {}

SkeletonView::FileInfo SkeletonView::ModifySkeletonFileInfo(std::string_view name) {
    // The name ends at the first dot, so "hero.a.ExportJson" gives "hero", while the path keeps
    // the whole string.
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return {std::string(name) + ".ExportJson", std::string(name)};
    return {std::string(name), std::string(name.substr(0, dot))};
}

void SkeletonView::AddArmatureFileInfo(std::string_view path) {
    SkeletonLibrary::instance().load(path);
}

void SkeletonView::RemoveArmaureFileInfo(std::string_view path) {
    SkeletonLibrary::instance().unload(path);
}

SkeletonView* SkeletonView::CreateByCCS(std::string_view name, std::string_view action) {
    if (name.empty()) return nullptr;
    auto* view = make<SkeletonView>(name);
    if (!action.empty()) view->Play(action);
    return view;
}

SkeletonView* SkeletonView::CreateArmature(const _tagRES_HEROSKELETON* row, std::string_view action) {
    SkeletonView* view = row ? CreateByCCS(row->skeleton.c_str(), action) : nullptr;
    if (view) view->m_row = row;
    return view;
}

SkeletonView* SkeletonView::CreateArmature(uint32_t skeletonId, std::string_view action) {
    return CreateArmature(ParserManager::singleton()->Get_RES_HEROSKELETON_Data(skeletonId), action);
}

bool SkeletonView::Play(std::string_view action, const PlayOptions& options) {
    // True here means that the request was taken, not that it plays yet: getActionName() keeps the
    // earlier action until the timer gets to play "stand".
    if (action == "stand" && IsHit()) {
        schedule(kWaitTimer, kWaitSeconds, [this](float) { StandAfterHit(); });
        return true;
    }
    if (!HasAction(action)) return false;
    m_armature->play(action, options);
    m_stopped = false;
    m_actionName = action;
    return true;
}

void SkeletonView::StandAfterHit() {
    // Death ends the wait at once, even while its movement still plays, so that the body does not
    // get up again. Some other movement begun meanwhile is left to finish first.
    const bool dead = m_armature->getMovement() == "dead";
    if (!dead && m_armature->isPlaying()) return;
    // The armature no longer plays by now, so Play finds no hit and does not set the timer again.
    unschedule(kWaitTimer);
    if (!dead) Play("stand");
}

bool SkeletonView::IsHit() const {
    return m_armature && m_armature->isPlaying() && m_armature->getMovement() == "hit";
}

void SkeletonView::StopAni() {
    if (m_armature) m_armature->stopMovement();
    m_stopped = true;
}

void SkeletonView::PauseAni() {
    if (m_armature) m_armature->pauseMovement();
    // A pause does not count as a stop: getStopAni() is true only after StopAni().
    m_stopped = false;
}

void SkeletonView::ResumeAni() {
    if (m_armature) m_armature->resumeMovement();
    m_stopped = false;
}

void SkeletonView::SetSpeedScale(float scale) {
    if (m_armature) m_armature->setSpeed(scale);
}

float SkeletonView::GetRunningSequenceTime(std::string_view action) const {
    return m_armature ? m_armature->getMovementSeconds(action) : 1;
}

void SkeletonView::RunAction(Action* action) {
    if (m_armature) m_armature->runAction(action);
}

void SkeletonView::SetOpacity(uint8_t opacity) {
    if (m_armature) m_armature->setOpacity(opacity);
}

void SkeletonView::SetClr(Color3 color) {
    if (m_armature) m_armature->setColor(color);
}

void SkeletonView::SetClr(uint32_t color) {
    // 255241208 splits into 255, 241 and 208. Each group of three digits must be at most 255, or
    // the cast to a byte wraps it.
    SetClr(Color3{static_cast<uint8_t>(color / 1000000), static_cast<uint8_t>(color / 1000 % 1000),
                  static_cast<uint8_t>(color % 1000)});
}

void SkeletonView::ChangeToGray() {
    if (m_armature) m_armature->setGrey(true);
}
