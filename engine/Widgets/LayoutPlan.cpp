/*
 * Turns the JSON of a theme or layout into plans: trees of widgets with styles applied, parameters
 * filled in and repeats written out. For each widget, addWidgets() has traceLineage() collect the
 * chain of styles down to a built-in kind, then planWidget() applies that chain from base to
 * widget through the key table and recurses into the children. One Compilation travels through the
 * whole run with the theme, the error list and the widget count. Errors are gathered rather than
 * thrown, so a run reports many at once, and the public functions return nothing if the list grew.
 */
#include "Widgets/LayoutPlan.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <unordered_map>

namespace engine {
namespace {

using Type = LayoutSource::Type;

// Limits that keep a damaged file from exhausting the stack or the memory.
constexpr size_t kMaxInheritance = 12;
constexpr int kMaxDepth = 24;
constexpr int kMaxWidgets = 5000;
// Lies below the largest 32-bit int, 2147483647, so the cast in Field::whole() cannot overflow.
constexpr double kMaxNumber = 2e9;

// The order must match WidgetKind: traceLineage() casts an index in this list to a kind, and error
// messages index it by kind. The first name is also the kind of a widget that has no "is".
constexpr std::array<std::string_view, 9> kKindNames{"panel", "image",  "button", "label", "bitmap-label",
                                                     "bar",   "scroll", "list",   "pages"};

// Gives each kind its own bit, so that a key can state the kinds it fits as one mask and
// applyLevel() can test it with a single &.
constexpr unsigned bit(WidgetKind kind) {
    return 1U << static_cast<unsigned>(kind);
}
constexpr unsigned kAny = ~0U;
constexpr unsigned kScrollers = bit(WidgetKind::Scroll) | bit(WidgetKind::List);
constexpr unsigned kPanels = bit(WidgetKind::Panel) | bit(WidgetKind::Pages) | kScrollers;
constexpr unsigned kButton = bit(WidgetKind::Button);
constexpr unsigned kBar = bit(WidgetKind::Bar);
constexpr unsigned kPictured = kPanels | bit(WidgetKind::Image) | kButton | kBar;
constexpr unsigned kLabels = bit(WidgetKind::Label) | bit(WidgetKind::BitmapLabel);
constexpr unsigned kTyped = bit(WidgetKind::Label) | kButton;

// The state of one run, passed by reference everywhere. It holds references and pointers to things
// owned by the caller, so it must not outlive them.
struct Compilation {
    const Theme& theme;
    std::vector<LayoutError>& errors;
    // Null when the caller does not want the list of files.
    std::vector<LayoutPlan::Use>* uses;
    // The layout's own styles, looked up before the theme's; null for a theme or when the layout
    // has none.
    const LayoutSource* localStyles = nullptr;
    int widgets = 0;

    // Only records the error. The caller goes on with a fallback value or skips the part, so later
    // mistakes are still found.
    void fail(const LayoutSource& where, std::string message) {
        errors.push_back({where.line, std::move(message), where.inTheme});
    }
};

/// Reads a value as the type its key needs. A wrong value is reported and read as zero.
struct Field {
    Compilation& compilation;
    const LayoutSource& value;
    std::string_view key;

    // Hands the condition back, so that a caller can report and choose its fallback in one
    // expression.
    bool expect(bool condition, std::string_view what) const {
        if (!condition) compilation.fail(value, '"' + std::string(key) + "\" needs " + std::string(what));
        return condition;
    }
    double wideNumber() const {
        return expect(value.type == Type::Number && std::abs(value.number) <= kMaxNumber, "a number") ? value.number
                                                                                                      : 0;
    }
    float number() const { return static_cast<float>(wideNumber()); }
    int whole() const { return static_cast<int>(wideNumber()); }
    // A flag keeps its value in the number member, so the type is checked before that is read.
    bool flag() const { return expect(value.type == Type::Flag, "true or false") && value.number != 0; }
    const std::string& text() const {
        expect(value.type == Type::Text, "a text");
        return value.text;
    }
    // Does not check the index; callers first make sure of the length. The item keeps the key of
    // the whole list, so an error in it names that key.
    Field item(size_t index) const { return {compilation, value.items[index], key}; }
    bool isList(size_t length) const { return value.type == Type::List && value.items.size() == length; }
    Vec2 pair() const { return expect(isList(2), "two numbers") ? Vec2{item(0).number(), item(1).number()} : Vec2{}; }
    // A wrong item is reported and still adds a 0, so the result stays as long as the list and
    // planTrack() does not also complain about its length.
    std::vector<float> numbers() const {
        std::vector<float> result;
        if (expect(value.type == Type::List, "a list of numbers"))
            for (size_t i = 0; i < value.items.size(); ++i) result.push_back(item(i).number());
        return result;
    }
    /// Left, top, right and bottom from one number, [sides, top and bottom] or all four.
    std::array<float, 4> edges() const {
        // For example, 8 gives 8 on all sides, and [10, 20] gives 10 left and right, 20 top and
        // bottom. A list of any other length reaches pair(), which reports it. The key "size" uses
        // the first two results, so one number there makes a square.
        if (isList(4)) return {item(0).number(), item(1).number(), item(2).number(), item(3).number()};
        const Vec2 both = value.type == Type::List ? pair() : Vec2{1, 1} * number();
        return {both.x, both.y, both.x, both.y};
    }
    Color4 color() const {
        const std::optional<Color4> color = compilation.theme.color(value.text);
        expect(color.has_value(), "\"#rrggbb\" or a colour of the theme");
        return color.value_or(Color4{});
    }
    size_t choice(std::initializer_list<std::string_view> words) const { return choice(std::span(words)); }
    // Returns the position of the word, and callers compute with it, so the order of the words
    // matters: for "align", "center" is 1 and becomes 0.5. An unknown word is reported with the
    // whole list and read as the first one.
    size_t choice(std::span<const std::string_view> words) const {
        const auto found = std::ranges::find(words, value.text);
        if (found != words.end()) return static_cast<size_t>(found - words.begin());
        std::string list = "one of:";
        for (const std::string_view word : words) list.append(" ").append(word);
        expect(false, list);
        return 0;
    }
    // Records a file each time a key is applied, so the list can hold repeats from copies and
    // files that a later level replaces. An empty text names no file and is not recorded.
    const std::string& file() const {
        if (compilation.uses && !value.text.empty())
            compilation.uses->push_back({value.text, value.line, value.inTheme});
        return text();
    }
};

// One entry of the key table: the kinds that may carry the key, and how its value is written into
// the plan.
struct Key {
    unsigned kinds;
    void (*apply)(WidgetPlan&, const Field&);  ///< null for the keys that shape the tree
};

/// Every key of a widget. Keys apply in the order written, so "w" after "size" wins.
const std::unordered_map<std::string_view, Key>& vocabulary() {
    using P = WidgetPlan&;
    using F = const Field&;
    // clang-format off
    static const std::unordered_map<std::string_view, Key> keys{
        {"is",           {kAny, nullptr}},
        {"kind",         {kAny, nullptr}},
        {"children",     {kAny, nullptr}},
        {"if",           {kAny, nullptr}},
        {"step",         {kAny, nullptr}},
        {"count",        {kAny, nullptr}},
        {"columns",      {kAny, nullptr}},
        {"tag",          {kAny, [](P p, F f) { p.tag = f.whole(); }}},
        {"name",         {kAny, [](P p, F f) { p.name = f.text(); }}},
        {"z",            {kAny, [](P p, F f) { p.z = f.whole(); }}},
        {"at",           {kAny, [](P p, F f) { const Vec2 at = f.pair(); p.x.center = at.x; p.y.center = at.y; }}},
        {"x",            {kAny, [](P p, F f) { p.x.center = f.number(); }}},
        {"y",            {kAny, [](P p, F f) { p.y.center = f.number(); }}},
        {"left",         {kAny, [](P p, F f) { p.x.low = f.number(); }}},
        {"right",        {kAny, [](P p, F f) { p.x.high = f.number(); }}},
        {"bottom",       {kAny, [](P p, F f) { p.y.low = f.number(); }}},
        {"top",          {kAny, [](P p, F f) { p.y.high = f.number(); }}},
        {"fill",         {kAny, [](P p, F f) {
             // The edges come as left, top, right, bottom, while an axis counts from its low end,
             // so top goes to y.high and bottom to y.low.
             const auto [left, top, right, bottom] = f.edges();
             p.x.low = left; p.y.high = top; p.x.high = right; p.y.low = bottom; }}},
        {"position",     {kAny, [](P p, F f) { p.position = f.pair(); }}},
        {"size",         {kAny, [](P p, F f) { const auto e = f.edges(); p.x.size = e[0]; p.y.size = e[1]; }}},
        {"w",            {kAny, [](P p, F f) { p.x.size = f.number(); }}},
        {"h",            {kAny, [](P p, F f) { p.y.size = f.number(); }}},
        {"anchor",       {kAny, [](P p, F f) { p.anchor = f.pair(); }}},
        {"scale",        {kAny, [](P p, F f) { p.scale = f.number(); }}},
        {"rotation",     {kAny, [](P p, F f) { p.rotation = f.number(); }}},
        {"opacity",      {kAny, [](P p, F f) { p.opacity = std::clamp(f.number(), 0.0F, 255.0F); }}},
        {"visible",      {kAny, [](P p, F f) { p.visible = f.flag(); }}},
        {"enabled",      {kAny, [](P p, F f) { p.enabled = f.flag(); }}},
        {"bright",       {kAny, [](P p, F f) { p.bright = f.flag(); }}},
        {"touch",        {kAny, [](P p, F f) { p.touch = f.flag(); }}},
        {"press",        {kAny, [](P p, F f) { p.pressedScale = f.number(); }}},
        {"stretch",      {bit(WidgetKind::Image) | kButton, [](P p, F f) { p.stretch = f.flag(); }}},
        {"image",        {kPictured, [](P p, F f) { p.image = f.file(); }}},
        {"slice",        {kPictured, [](P p, F f) { p.slice = f.edges(); }}},
        {"tint",         {bit(WidgetKind::Image) | kBar, [](P p, F f) { p.tint = f.color().rgb(); }}},
        {"flip",         {bit(WidgetKind::Image) | kButton, [](P p, F f) { p.flip = f.flag(); }}},
        {"paint",        {kPanels, [](P p, F f) { p.paint = f.color(); }}},
        {"clip",         {kPanels, [](P p, F f) { p.clip = f.flag(); }}},
        {"pressed",      {kButton, [](P p, F f) { p.pressed = f.file(); }}},
        {"icon",         {kButton, [](P p, F f) { p.icon = f.file(); }}},
        {"text",         {kLabels | kButton, [](P p, F f) { p.text = f.text(); }}},
        {"font",         {kLabels | kButton, [](P p, F f) { p.font = p.kind == WidgetKind::BitmapLabel ? f.file() : f.text(); }}},
        {"color",        {kLabels | kButton, [](P p, F f) { p.color = f.color().rgb(); }}},
        {"fontSize",     {kTyped, [](P p, F f) { p.fontSize = f.number(); }}},
        {"bold",         {kTyped, [](P p, F f) { p.bold = f.flag(); }}},
        {"outline",      {kTyped, [](P p, F f) { p.outline = f.number(); }}},
        {"outlineColor", {kTyped, [](P p, F f) { p.outlineColor = f.color().rgb(); }}},
        {"align",        {kLabels, [](P p, F f) { p.alignX = 0.5F * f.choice({"left", "center", "right"}); }}},
        {"valign",       {bit(WidgetKind::Label), [](P p, F f) { p.alignY = 0.5F * f.choice({"bottom", "center", "top"}); }}},
        {"wrap",         {bit(WidgetKind::Label), [](P p, F f) { p.wrap = f.flag(); }}},
        {"back",         {kBar, [](P p, F f) { p.back = f.file(); }}},
        {"percent",      {kBar, [](P p, F f) { p.percent = f.number(); }}},
        {"reversed",     {kBar, [](P p, F f) { p.reversed = f.flag(); }}},
        {"direction",    {kScrollers, [](P p, F f) { p.direction = ScrollDirection(f.choice({"horizontal", "vertical", "both"})); }}},
        {"inner",        {bit(WidgetKind::Scroll), [](P p, F f) { p.inner = f.pair(); }}},
        {"gap",          {bit(WidgetKind::List), [](P p, F f) { p.gap = f.number(); }}},
    };
    // clang-format on
    return keys;
}

// A "$" must be followed by a lower-case letter, so a text such as "$5" stays a plain text.
bool isParameter(const LayoutSource& value) {
    return value.type == Type::Text && value.text.size() > 1 && value.text[0] == '$' && value.text[1] >= 'a' &&
           value.text[1] <= 'z';
}

// Searches nested objects and lists too, because a style may use the parameter only in one of its
// children.
bool mentionsParameter(const LayoutSource& value, std::string_view name) {
    if (isParameter(value)) return std::string_view(value.text).substr(1) == name;
    return std::ranges::any_of(value.items, [&](const LayoutSource& item) { return mentionsParameter(item, name); });
}

/// A widget as written, with the styles it inherits from.
struct Lineage {
    // Index 0 has the highest priority: find() searches from it upwards, while planWidget()
    // applies the levels from the last down to it.
    std::array<const LayoutSource*, kMaxInheritance> levels{};  ///< the widget itself first, its base style last
    size_t length = 0;
    WidgetKind kind = WidgetKind::Panel;
    WidgetKind styleKind = WidgetKind::Panel;  ///< what the styles were written for, when "kind" overrules them
    const Lineage* owner = nullptr;            ///< whose style wrote this widget, and so answers its "$name" values
    std::optional<size_t> copy;                ///< which copy this is, of itself or of a repeated ancestor

    /// Whose parameters the values at a level refer to.
    const Lineage* scope(size_t level) const { return level == 0 ? owner : this; }

    /// The value that a member at a level stands for; null for a parameter that nobody gave.
    const LayoutSource* resolve(const LayoutSource& member, size_t level) const {
        // Suppose a style says "text": "$title" and a widget using it says "title": "Play". At
        // level 1, "$title" is searched for in the widget's own lineage and gives "Play". At level
        // 0 the widget was written by someone else, so its "$title" is a question for the owner,
        // and without an owner it has no answer.
        if (!isParameter(member)) return &member;
        const std::string_view name = std::string_view(member.text).substr(1);
        if (level == 0) return owner ? owner->find(name, owner->length) : nullptr;
        return find(name, length, level);
    }

    /// A parameter at `askingLevel` or above is passed over, so that no value can stand for itself.
    const LayoutSource* find(std::string_view key, size_t levelCount, size_t askingLevel = kMaxInheritance) const {
        // A member whose parameter has no answer does not end the search; the next base style may
        // still give a value. The recursion ends because each lookup through resolve() either
        // moves to a level nearer the widget or out to the owner.
        for (size_t level = 0; level < levelCount; ++level) {
            const LayoutSource* member = levels[level]->find(key);
            if (!member || (level >= askingLevel && isParameter(*member))) continue;
            if (const LayoutSource* value = resolve(*member, level)) return value;
        }
        return nullptr;
    }
    const LayoutSource* find(std::string_view key) const { return find(key, length); }

    // Looks at the styles but not at the widget itself. The lineage must already be traced, since
    // the range starts at the second level.
    bool takesParameter(std::string_view name) const {
        return std::any_of(levels.begin() + 1, levels.begin() + length,
                           [&](const LayoutSource* style) { return mentionsParameter(*style, name); });
    }
};

// Follows "is" from the widget to a built-in kind, filling the levels on the way. On false the
// error has been reported and the lineage must not be used.
bool traceLineage(Compilation& compilation, const LayoutSource& widget, Lineage& lineage) {
    if (widget.type != Type::Object) {
        compilation.fail(widget, "a widget must be an object");
        return false;
    }
    for (const LayoutSource* level = &widget; lineage.length < kMaxInheritance;) {
        lineage.levels[lineage.length++] = level;
        const LayoutSource* base = level->find("is");
        const std::string_view name = base ? std::string_view(base->text) : kKindNames[0];
        // A layout's style hides the theme's style of the same name, even where a style of the
        // theme is the one inheriting from it.
        const LayoutSource* style = compilation.localStyles ? compilation.localStyles->find(name) : nullptr;
        if (!style) style = compilation.theme.style(name);

        const auto kind = std::ranges::find(kKindNames, name);
        if (kind != kKindNames.end()) {
            // A style named after a kind holds that kind's defaults.
            if (style && style != level && lineage.length < kMaxInheritance) lineage.levels[lineage.length++] = style;
            // The chain ends here even if the style named after the kind has an "is" of its own.
            // "kind" is looked up only now, because any level may give it; styleKind keeps the
            // kind from the chain, so that applyLevel() can pass over keys that no longer fit.
            lineage.styleKind = lineage.kind = static_cast<WidgetKind>(kind - kKindNames.begin());
            if (const LayoutSource* other = lineage.find("kind"))
                lineage.kind = static_cast<WidgetKind>(Field{compilation, *other, "kind"}.choice(kKindNames));
            return true;
        }
        // Here `base` is not null: without "is" the name would be "panel", which is a kind and has
        // returned above.
        if (!style) {
            compilation.fail(*base, "unknown style \"" + base->text + '"');
            return false;
        }
        level = style;
    }
    // Reached when the levels are full and no kind has been met. The loop has no other test for a
    // circle, so the limit is what ends one.
    compilation.fail(widget, "its styles inherit in a circle");
    return false;
}

/// A level that places a widget along an axis replaces what its base styles said of that axis.
void forgetOverriddenPlace(WidgetPlan& plan, const LayoutSource& level) {
    // Suppose a style gives "left" and the widget gives "x". Without the reset the margin would
    // stay in the plan, and the centre offset counts only when there is no margin. The size
    // survives, as it is not a place. All resets come before the level's own keys are applied, so
    // "left" and "right" in one level work together.
    for (const LayoutSource& member : level.items) {
        const std::string_view key = member.key;
        const bool both = key == "at" || key == "fill";
        if (both || key == "x" || key == "left" || key == "right") plan.x = {.size = plan.x.size};
        if (both || key == "y" || key == "bottom" || key == "top") plan.y = {.size = plan.y.size};
    }
}

/// In a repeated widget, a list given for a key that takes one value holds a value for each copy.
bool variesByCopy(std::string_view key, const LayoutSource& value) {
    // These keys take a list even for one widget, so only a list of lists varies them. "at": [0,
    // 10] is one place for all copies, "at": [[0, 0], [5, 9]] is a place for each of two, and
    // "tag": [1, 2] is a tag for each.
    constexpr std::array<std::string_view, 7> kListKeys{"at", "fill", "position", "size", "anchor", "slice", "inner"};
    if (value.type != Type::List || value.items.empty()) return false;
    return value.items[0].type == Type::List || std::ranges::find(kListKeys, key) == kListKeys.end();
}

// Applies what one level says on top of the plan so far. It must be called from the last level to
// the first, or base styles would overwrite the widget.
void applyLevel(Compilation& compilation, const Lineage& lineage, size_t level, bool isRoot, WidgetPlan& plan) {
    forgetOverriddenPlace(plan, *lineage.levels[level]);
    for (const LayoutSource& member : lineage.levels[level]->items) {
        const auto key = vocabulary().find(member.key);
        if (key == vocabulary().end() || !(key->second.kinds & bit(lineage.kind))) {
            // "styles" and "timelines" belong to the file and are read by Theme::compile(), so
            // they are accepted only in the root as written.
            const bool ofFile = isRoot && level == 0 && (member.key == "styles" || member.key == "timelines");
            // With "is": "button" and "kind": "image", a button style's "icon" no longer fits.
            // That is no mistake of the style, so it is skipped; the same key on the widget itself
            // is reported.
            const bool overruled =
                level > 0 && key != vocabulary().end() && (key->second.kinds & bit(lineage.styleKind));
            // A key outside the vocabulary is still valid if one of the widget's styles mentions
            // it as "$key": it then carries a parameter, which resolve() fetches when needed.
            if (ofFile || overruled || lineage.takesParameter(member.key)) continue;
            compilation.fail(member, "unknown key \"" + member.key + "\" for the kind " +
                                         std::string(kKindNames[static_cast<size_t>(lineage.kind)]));
            continue;
        }
        // Stays null for the keys that shape the tree, which other functions read, and for a
        // parameter that nobody gave; the key then changes nothing.
        const LayoutSource* value = key->second.apply ? lineage.resolve(member, level) : nullptr;
        if (value && lineage.copy && variesByCopy(member.key, *value)) {
            // A list shorter than the number of copies is reported for each copy it fails to
            // cover; surplus values are ignored.
            if (!Field{compilation, *value, member.key}.expect(*lineage.copy < value->items.size(),
                                                               "a value for each copy"))
                continue;
            value = &value->items[*lineage.copy];
        }
        // The field holds the resolved value, so an error points to where the value was given and
        // not to the "$name" that asked for it.
        if (value) key->second.apply(plan, {compilation, *value, member.key});
    }
}

// Declared ahead because it and planWidget() call each other for the children.
void addWidgets(Compilation& compilation, const LayoutSource& widget, const Lineage* owner, std::optional<size_t> copy,
                int depth, std::vector<WidgetPlan>& plans);

WidgetPlan planWidget(Compilation& compilation, const Lineage& lineage, int depth) {
    WidgetPlan plan;
    plan.kind = lineage.kind;
    // Counts down so that base styles come first and the widget's own keys win.
    for (size_t level = lineage.length; level-- > 0;) {
        applyLevel(compilation, lineage, level, depth == 0, plan);
        // Children add up instead of replacing each other: those of the base styles come first,
        // the widget's own last.
        const LayoutSource* children = lineage.levels[level]->find("children");
        if (!children || !Field{compilation, *children, "children"}.expect(children->type == Type::List, "a list"))
            continue;
        plan.children.reserve(plan.children.size() + children->items.size());
        // A child written in a style asks this widget for its parameters, while a child written in
        // the widget itself asks this widget's owner. The copy number goes down as well, so lists
        // inside a repeated widget also vary by copy.
        for (const LayoutSource& child : children->items)
            addWidgets(compilation, child, lineage.scope(level), lineage.copy, depth + 1, plan.children);
    }
    return plan;
}

// The error is added only when the count first passes the limit; later calls just return false, so
// a huge layout does not flood the list.
bool countWidget(Compilation& compilation, const LayoutSource& widget) {
    if (++compilation.widgets == kMaxWidgets + 1) compilation.fail(widget, "too many widgets");
    return compilation.widgets <= kMaxWidgets;
}

// Plans the copies of a widget that has a "step". With "columns" they fill a grid row by row,
// otherwise they run along the step in a line.
void addCopies(Compilation& compilation, Lineage& lineage, const LayoutSource& stepValue, int depth,
               std::vector<WidgetPlan>& plans) {
    const Field stepField{compilation, stepValue, "step"};
    const Vec2 step = stepField.pair();
    const auto wholeNumber = [&](std::string_view key, int absent) {
        const LayoutSource* value = lineage.find(key);
        return value ? Field{compilation, *value, key}.whole() : absent;
    };
    // Without a "count", a list of tags sets the number of copies; a single tag has no items and
    // gives 0, which is reported below. A "count" takes precedence over the length of the list.
    const LayoutSource* tags = lineage.find("tag");
    const int count = wholeNumber("count", tags ? static_cast<int>(tags->items.size()) : 0);
    const int columns = wholeNumber("columns", 0);
    if (!stepField.expect(count > 0 && columns >= 0, "a list of tags or a \"count\"")) return;

    const auto place = [&](int index) {
        // With 3 columns and a step of [100, -80], index 4 is in row 1, column 1, and so lies at
        // (100, -80).
        if (columns == 0) return step * static_cast<float>(index);
        const int row = index / columns;
        return Vec2{step.x * static_cast<float>(index % columns), step.y * static_cast<float>(row)};
    };
    // The distance from the first copy to the last column and last row. Five copies in 3 columns
    // with a step of [100, -80] span (200, -80), so when centred the first copy is shifted by
    // (-100, 40).
    const Vec2 extent{place(columns ? std::min(count, columns) - 1 : count - 1).x, place(count - 1).y};
    // Every copy counts towards the limit, which stops the loop early when "count" is huge.
    for (int index = 0; index < count && countWidget(compilation, stepValue); ++index) {
        // Set before planning, because applyLevel() uses it to pick values from lists. It replaces
        // the number of a repeated ancestor, so a nested repeat goes by its own copies.
        lineage.copy = index;
        WidgetPlan& plan = plans.emplace_back(planWidget(compilation, lineage, depth));
        // Without a margin it is the whole group that is centred.
        const auto centred = [&](const AxisPlace& axis) { return !axis.low && !axis.high && !plan.position; };
        // Each axis is judged alone. With a margin or a "position" the first copy stays where that
        // puts it, and the others step away from it.
        plan.x.shift = place(index).x - (centred(plan.x) ? extent.x / 2 : 0);
        plan.y.shift = place(index).y - (centred(plan.y) ? extent.y / 2 : 0);
    }
}

// Adds no plan, one plan or several to the parent's list, depending on "if" and "step".
void addWidgets(Compilation& compilation, const LayoutSource& widget, const Lineage* owner, std::optional<size_t> copy,
                int depth, std::vector<WidgetPlan>& plans) {
    if (!countWidget(compilation, widget)) return;
    // Also ends a style that contains itself among its children, which would otherwise recurse
    // without end.
    if (depth > kMaxDepth) return compilation.fail(widget, "nested too deeply");
    // Lives on the stack while the children are planned; they point to it as their owner, but the
    // finished plans keep no pointer to it.
    Lineage lineage{.owner = owner, .copy = copy};
    if (!traceLineage(compilation, widget, lineage)) return;
    // What counts is whether the value resolves, not what it is: "if": "$icon" keeps the widget
    // when its owner gives "icon". Only the widget's own "if" is read, not one from its styles.
    if (const LayoutSource* condition = widget.find("if"); condition && !lineage.resolve(*condition, 0)) return;
    if (const LayoutSource* step = lineage.find("step")) return addCopies(compilation, lineage, *step, depth, plans);
    plans.push_back(planWidget(compilation, lineage, depth));
}

bool hasTag(const WidgetPlan& plan, int tag) {
    return plan.tag == tag ||
           std::ranges::any_of(plan.children, [&](const WidgetPlan& child) { return hasTag(child, tag); });
}

// Needs the finished widget tree, because it checks that the track's tag exists there.
TimelineTrack planTrack(Compilation& compilation, const LayoutSource& source, const WidgetPlan& root) {
    TimelineTrack track;
    const std::map<std::string_view, std::vector<float>*> columns{{"time", &track.times},
                                                                  {"x", &track.x},
                                                                  {"y", &track.y},
                                                                  {"scale", &track.scale},
                                                                  {"rotation", &track.rotation},
                                                                  {"opacity", &track.opacity}};
    for (const LayoutSource& member : source.items) {
        const Field field{compilation, member, member.key};
        if (member.key == "tag") {
            track.tag = field.whole();
            field.expect(hasTag(root, track.tag), "the tag of a widget of this layout");
        } else if (member.key == "ease") {
            // Same order as the words below, since the index of the word picks the entry.
            constexpr std::array kEases{Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::BackIn, Ease::BackOut};
            track.ease = kEases[field.choice({"in", "out", "in-out", "back-in", "back-out"})];
        } else if (const auto column = columns.find(member.key); column != columns.end()) {
            *column->second = field.numbers();
        } else {
            compilation.fail(member, "unknown key \"" + member.key + "\" for a track");
        }
    }
    // The test for an empty list must come first, as times[0] needs an entry. Equal neighbouring
    // times are accepted.
    if (track.times.empty() || track.times[0] < 0 || !std::ranges::is_sorted(track.times))
        compilation.fail(source, "a track needs a rising list \"time\"");
    // An empty column means the track leaves that property alone, so only filled ones must match
    // the times.
    for (const auto& [name, column] : columns)
        Field{compilation, source, name}.expect(column->empty() || column->size() == track.times.size(),
                                                "a value for each time");
    return track;
}

std::optional<Color4> parseHexColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    // All digits must be consumed, so "#12x456" is rejected. At most eight hex digits get here,
    // which fit into 32 bits.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Without alpha the colour becomes opaque: "#ff8000" is read as ff8000, becomes ff8000ff and
    // splits into 255, 128, 0, 255.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    return Color4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF);
}

}  // namespace

std::optional<Theme> Theme::parse(std::string_view json, std::vector<LayoutError>& errors) {
    // The caller's list may already hold errors, so success is judged by whether it grew and not
    // by whether it is empty.
    const size_t errorsBefore = errors.size();
    std::optional<LayoutSource> source = LayoutSource::parse(json, true, errors);
    if (!source) return std::nullopt;
    Theme theme;
    // Refers to the theme while it is being filled, so a colour can be defined by the name of one
    // listed before it.
    Compilation compilation{theme, errors, nullptr};
    for (LayoutSource& section : source->items) {
        if (section.key != "colors" && section.key != "styles") {
            compilation.fail(section, "unknown key \"" + section.key + "\" for a theme");
            continue;
        }
        for (LayoutSource& entry : section.items) {
            // The right side is evaluated before the entry is created, so a colour named after
            // itself is not found and is reported. Styles are stored as written; their keys are
            // checked when a widget uses them.
            if (section.key == "colors")
                theme.m_colors[entry.key] = Field{compilation, entry, entry.key}.color();
            else if (theme.style(entry.key))
                compilation.fail(entry, "a second style \"" + entry.key + '"');
            else
                theme.m_styles.emplace(std::string(entry.key), std::move(entry));
        }
    }
    if (errors.size() != errorsBefore) return std::nullopt;
    return theme;
}

std::optional<LayoutPlan> Theme::compile(std::string_view json, std::vector<LayoutError>& errors,
                                         std::vector<LayoutPlan::Use>* uses) const {
    const size_t errorsBefore = errors.size();
    const std::optional<LayoutSource> source = LayoutSource::parse(json, false, errors);
    if (!source) return std::nullopt;
    // The local styles point into `source`, which therefore has to live until the plan is done.
    Compilation compilation{*this, errors, uses, source->find("styles")};
    Lineage lineage;
    if (!traceLineage(compilation, *source, lineage)) return std::nullopt;

    // The root skips addWidgets(), so "if" and "step" have no effect on it. It has no owner
    // either, so a "$name" among its own values stays unanswered.
    LayoutPlan plan{planWidget(compilation, lineage, 0), {}};
    if (plan.root.kind != WidgetKind::Panel) compilation.fail(*source, "the root must be a panel");
    plan.root.name = "root_Panel";
    // Must happen before the timelines are planned: a track without a "tag" keeps 0 and thus means
    // the root, and a track that names tag 0 must find it in the tree.
    if (!lineage.find("tag")) plan.root.tag = 0;
    if (const LayoutSource* timelines = source->find("timelines"))
        for (const LayoutSource& timeline : timelines->items)
            for (const LayoutSource& track : timeline.items)
                plan.timelines[timeline.key].push_back(planTrack(compilation, track, plan.root));
    if (errors.size() != errorsBefore) return std::nullopt;
    return plan;
}

std::optional<WidgetPlan> Theme::compileStyle(std::string_view style, std::vector<LayoutError>& errors,
                                              std::vector<LayoutPlan::Use>* uses) const {
    const size_t errorsBefore = errors.size();
    // Builds the widget that {"is": style} would describe, marked as the theme's so that its
    // errors are too.
    LayoutSource widget{.type = Type::Object, .inTheme = true};
    widget.items.push_back({.type = Type::Text, .inTheme = true, .key = "is", .text = std::string(style)});
    Compilation compilation{*this, errors, uses};
    Lineage lineage;
    if (!traceLineage(compilation, widget, lineage)) return std::nullopt;
    // Depth 1 treats it as a child of some root.
    WidgetPlan plan = planWidget(compilation, lineage, 1);
    if (errors.size() != errorsBefore) return std::nullopt;
    return plan;
}

std::vector<std::string> Theme::styleNames() const {
    std::vector<std::string> names;
    names.reserve(m_styles.size());
    for (const auto& [name, source] : m_styles) names.push_back(name);
    return names;
}

// The pointer stays valid when other styles are added, because a std::map does not move its
// entries.
const LayoutSource* Theme::style(std::string_view name) const {
    const auto found = m_styles.find(name);
    return found == m_styles.end() ? nullptr : &found->second;
}

// Names are tried first, so a theme's entry wins over reading the same text as hex digits.
std::optional<Color4> Theme::color(std::string_view text) const {
    const auto named = m_colors.find(text);
    return named == m_colors.end() ? parseHexColor(text) : named->second;
}

}  // namespace engine
