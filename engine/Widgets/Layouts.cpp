/*
 * Builds widget trees from layout files, makes single widgets from theme styles and plays
 * timelines. A file's text is compiled against the theme into a shared plan, which is cached and
 * then built into widgets. A layout with timelines also leaves a cast: its plan, a weak link to
 * the root and the resting places of the widgets to be moved. Timelines are looked up in the
 * casts, so load() must come before playTimeline() and timelineDuration().
 */
#include "Widgets/Layouts.h"

#include "Actions/Actions.h"
#include "Core/Log.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Widgets/EditBox.h"
#include "Widgets/LayoutPlan.h"
#include "Widgets/WidgetBuilder.h"

namespace engine {
namespace {

constexpr const char* kThemeFile = "theme.json";
// Marks the actions started by timelines, so that these can be stopped without touching a widget's
// other actions.
constexpr int kTimelineActionTag = 0x71AE;

using PlanPointer = std::shared_ptr<const LayoutPlan>;

/// A widget that a timeline moves, and how the layout had placed it.
struct Actor {
    Weak<Widget> widget;
    Vec2 position;
    float scale = 1;
};

/// The newest instance of a layout that has timelines.
struct Cast {
    // A share of its own, so the tracks outlive the plan cache.
    PlanPointer plan;
    Weak<Widget> root;
    std::map<int, Actor> actors;
};

void report(std::string_view file, const LayoutError& error) {
    const std::string where = std::string(file) + (error.inTheme && file != kThemeFile ? ": theme.json" : "");
    logError("Cannot load the layout %s:%d: %s", where.c_str(), error.line, error.message.c_str());
}

void pose(Widget& widget, const Actor& rest, const TimelineTrack& track, float time) {
    // Finds the two keys around the time. With keys at 0, 1 and 3 and a time of 2, reached is 2,
    // so it goes from key 1 to key 2 at a raw progress of 0.5. Before the first key or from the
    // last one on, both indices are equal, the span is 0 and that key's value holds. The track
    // needs at least one key.
    const size_t reached = std::ranges::upper_bound(track.times, time) - track.times.begin();
    const size_t from = reached == 0 ? 0 : reached - 1;
    const size_t to = std::min(reached, track.times.size() - 1);
    const float span = track.times[to] - track.times[from];
    const float progress = span > 0 ? applyEase(track.ease, (time - track.times[from]) / span) : 0;
    const auto value = [&](const std::vector<float>& column) { return std::lerp(column[from], column[to], progress); };

    // An empty column leaves its property alone. Position is added to the resting place and scale
    // multiplies the resting scale, while rotation and opacity replace what was there.
    if (!track.x.empty()) widget.setPositionX(rest.position.x + value(track.x));
    if (!track.y.empty()) widget.setPositionY(rest.position.y + value(track.y));
    if (!track.scale.empty()) widget.setScale(rest.scale * value(track.scale));
    if (!track.rotation.empty()) widget.setRotation(value(track.rotation));
    // Clamped before the cast, since converting a float outside the range of uint8_t is undefined.
    if (!track.opacity.empty()) widget.setOpacity(static_cast<uint8_t>(std::clamp(value(track.opacity), 0.0F, 255.0F)));
}

}  // namespace

struct Layouts::State {
    std::optional<Theme> loadedTheme;
    std::map<std::string, PlanPointer, std::less<>> plans;
    std::map<std::string, WidgetPlan, std::less<>> styles;
    std::map<std::string, Cast, std::less<>> casts;

    const Theme& theme() {
        if (loadedTheme) return *loadedTheme;
        std::vector<LayoutError> errors;
        if (const auto json = Files::instance().read(kThemeFile)) loadedTheme = Theme::parse(*json, errors);
        if (!errors.empty()) report(kThemeFile, errors.front());
        // Without a usable theme an empty one is stored, so the file is not read again until
        // reset().
        return loadedTheme ? *loadedTheme : loadedTheme.emplace();
    }

    PlanPointer plan(std::string_view file) {
        if (const auto cached = plans.find(file); cached != plans.end()) return cached->second;
        const std::optional<std::string> json = Files::instance().read(file);
        std::vector<LayoutError> errors;
        std::optional<LayoutPlan> compiled = json ? theme().compile(*json, errors) : std::nullopt;
        // Only successes are cached. A file that failed is read and reported again at the next
        // load.
        if (compiled) return plans[std::string(file)] = std::make_shared<LayoutPlan>(std::move(*compiled));
        // Taking the first error relies on compile() adding one whenever it returns nothing.
        report(file, json ? errors.front() : LayoutError{0, "there is no such file"});
        return nullptr;
    }

    const WidgetPlan* style(std::string_view name) {
        if (const auto cached = styles.find(name); cached != styles.end()) return &cached->second;
        std::vector<LayoutError> errors;
        std::optional<WidgetPlan> compiled = theme().compileStyle(name, errors);
        // The address stays good while other styles are added, because a map does not move its
        // entries. The errors are not logged here; that is left to the callers.
        return compiled ? &(styles[std::string(name)] = std::move(*compiled)) : nullptr;
    }

    const Timeline* timeline(std::string_view file, std::string_view name) const {
        const auto cast = casts.find(file);
        if (cast == casts.end()) return nullptr;
        const auto found = cast->second.plan->timelines.find(name);
        return found == cast->second.plan->timelines.end() ? nullptr : &found->second;
    }
};

Layouts::Layouts() : m_state(std::make_unique<State>()) {}

Layouts::~Layouts() = default;

Layouts& Layouts::instance() {
    // Never destroyed: views purge it as they leave the stage, which may happen as the process ends.
    static Layouts& layouts = *new Layouts;
    return layouts;
}

Panel* Layouts::load(std::string_view file) {
    const PlanPointer plan = m_state->plan(file);
    if (!plan) return nullptr;
    auto* root = static_cast<Panel*>(buildWidget(plan->root, {{}, Stage::instance().getDesignSize()}));
    root->setPosition(root->getSize().at(root->getAnchor()));
    if (plan->timelines.empty()) return root;

    // Loading the file again replaces the cast, so older instances can no longer be started.
    // Timelines already running on them go on, as each action has its own copies.
    Cast& cast = m_state->casts[std::string(file)] = {plan, root, {}};
    for (const auto& [name, timeline] : plan->timelines) {
        for (const TimelineTrack& track : timeline) {
            // The resting place is taken before any timeline has moved the widget, so each replay
            // starts from the same values. A tag without a widget gets no actor.
            if (Widget* widget = root->findByTag(track.tag))
                cast.actors[track.tag] = {widget, widget->getPosition(), widget->getScaleX()};
        }
    }
    return root;
}

Widget* Layouts::createWidget(std::string_view style) {
    const WidgetPlan* plan = m_state->style(style);
    Widget* widget = plan ? buildWidget(*plan, {}) : nullptr;
    // Clears any position that building from the style may have set.
    if (widget) widget->setPosition({});
    return widget;
}

void Layouts::reportBadStyle(std::string_view style) {
    logError("%s has no style \"%s\" for that kind of widget", kThemeFile, std::string(style).c_str());
}

EditBox* Layouts::createEditBox(Size size, std::string_view style) {
    const WidgetPlan* plan = m_state->style(style);
    if (!plan) {
        reportBadStyle(style);
        return nullptr;
    }
    // A style without a slice gives four zero insets.
    const auto [left, top, right, bottom] = plan->slice.value_or(std::array<float, 4>{});
    auto* box = make<EditBox>(size, plan->image, Insets{left, top, right, bottom});
    box->setFont(plan->font);
    box->setFontSize(plan->fontSize);
    box->setFontColor(plan->color);
    return box;
}

bool Layouts::playTimeline(std::string_view file, std::string_view name) {
    const Timeline* timeline = m_state->timeline(file, name);
    if (!timeline) return false;
    // The lookup cannot fail here, since timeline() has just found the same entry.
    Cast& cast = m_state->casts.find(file)->second;
    if (!cast.root) return false;
    // All old actions are stopped before any new one starts. In a single loop, a second track with
    // the same tag would stop the action just started for the first. A tag without an actor gets
    // an empty one here, which both loops skip.
    for (const TimelineTrack& track : *timeline) {
        if (Widget* widget = cast.actors[track.tag].widget) widget->stopActionsByTag(kTimelineActionTag);
    }
    for (const TimelineTrack& track : *timeline) {
        const Actor& actor = cast.actors[track.tag];
        if (!actor.widget) continue;
        // The action holds the plan, and so the track.
        const auto show = [plan = cast.plan, &track, actor](float progress) {
            // Progress runs over the track's own length: with the last key at 2 seconds, 0.25
            // poses the widget for 0.5 seconds. The actor is captured by value, so a later load
            // cannot change its resting place.
            pose(*actor.widget, actor, track, progress * track.times.back());
        };
        // Takes up the first pose at once, without waiting for the action's first step.
        show(0);
        actor.widget->runAction(act::tween(track.times.back(), show), kTimelineActionTag);
    }
    return true;
}

std::optional<float> Layouts::timelineDuration(std::string_view file, std::string_view name) const {
    const Timeline* timeline = m_state->timeline(file, name);
    if (!timeline) return std::nullopt;
    float duration = 0;
    // Tracks end on their own, so the longest counts: ends at 0.5 and 1.2 seconds give 1.2. A
    // timeline without tracks lasts 0.
    for (const TimelineTrack& track : *timeline) duration = std::max(duration, track.times.back());
    return duration;
}

void Layouts::purgeCache() {
    // The theme and the compiled styles stay; reset() drops those.
    m_state->plans.clear();
}

void Layouts::purgeTimelines() {
    std::erase_if(m_state->casts, [](const auto& entry) { return !entry.second.root; });
}

// Running timelines go on, since their actions hold the plan. Starting one again needs a new
// load().
void Layouts::reset() {
    *m_state = {};
}

}  // namespace engine
