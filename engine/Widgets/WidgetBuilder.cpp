/*
 * Turns a tree of plans into live widgets, each parent before its children. For every plan it
 * works out which sides the layout fixes, makes the widget of the planned kind, resizes pictures,
 * places the result and then applies the common properties. A child is placed within the finished
 * box of its parent, so a widget's size has to be final before its children are built. Given sizes
 * are in the widget's own units, before scaling, while positions are in the parent's space, where
 * the low edge of y is the bottom.
 */
#include "Widgets/WidgetBuilder.h"

#include "Widgets/BitmapLabel.h"
#include "Widgets/Button.h"
#include "Widgets/ImageBox.h"
#include "Widgets/LayoutPlan.h"
#include "Widgets/ListView.h"
#include "Widgets/PageView.h"
#include "Widgets/ProgressBar.h"

namespace engine {
namespace {

/// The sides that the layout gives, by a size or by two margins.
struct GivenSize {
    // Empty where the layout leaves the side open; orElse then takes that side from the fallback.
    std::optional<float> width, height;

    Size orElse(Size fallback) const { return {width.value_or(fallback.width), height.value_or(fallback.height)}; }
};

// Two margins win over a size. The result is divided by the scale because the widget is scaled
// afterwards: in a parent of 400, margins of 20 and 30 at scale 0.5 give 700, which shows as 350.
// Margins wider than the parent give 0, and a scale of 0 or less falls back to the size.
std::optional<float> givenLength(const AxisPlace& axis, float parentLength, float scale) {
    if (axis.low && axis.high && scale > 0) return std::max(0.0F, parentLength - *axis.low - *axis.high) / scale;
    return axis.size;
}

/// Where a widget of that length begins, from the parent's low edge.
float startOf(const AxisPlace& axis, float parentLength, float length) {
    // The low margin decides when both are given. The length is the one shown, after scaling: in a
    // parent of 400, a length of 100 with a high margin of 30 starts at 270, and a centred one
    // with a center of 10 starts at 160.
    if (axis.low) return *axis.low + axis.shift;
    if (axis.high) return parentLength - *axis.high - length + axis.shift;
    return (parentLength - length) / 2 + axis.center + axis.shift;
}

/// The side that a label keeps to as its text changes: the one it was placed by.
float placedSide(const AxisPlace& axis) {
    // Both margins or neither mean the middle.
    return axis.low.has_value() == axis.high.has_value() ? 0.5F : axis.low ? 0 : 1;
}

// The result is a fraction of each side, with 1 at the right or the top, so wrapped text begins at
// the top by default and a single line is centred.
Vec2 textAlignment(const WidgetPlan& plan) {
    return {plan.alignX.value_or(placedSide(plan.x)), plan.alignY.value_or(plan.wrap ? 1 : 0.5F)};
}

// A slice of four zeros counts as none. With a real slice the stretch argument is not passed on.
Fit fitOf(const WidgetPlan& plan, bool stretch) {
    if (!plan.slice || *plan.slice == std::array<float, 4>{}) return {.stretch = stretch};
    const auto [left, top, right, bottom] = *plan.slice;
    return {Insets{left, top, right, bottom}};
}

TextStyle textStyleOf(const WidgetPlan& plan) {
    return {.font = plan.font,
            .size = plan.fontSize,
            .bold = plan.bold,
            .color = plan.color,
            .outline = plan.outline,
            .outlineColor = plan.outlineColor};
}

// The plan's slice applies to the background picture, which otherwise always stretches. Without a
// paint or a clip in the plan, the panel keeps its own setting.
Panel* dress(Panel* panel, const WidgetPlan& plan) {
    if (plan.paint) {
        panel->setBackgroundColor(plan.paint->rgb());
        panel->setBackgroundOpacity(plan.paint->a);
    }
    panel->setBackgroundPicture(plan.image, fitOf(plan, true));
    if (plan.clip) panel->setClipping(*plan.clip);
    return panel;
}

Widget* makeLabel(const WidgetPlan& plan, const GivenSize& given) {
    auto* label = make<Label>(std::string(), textStyleOf(plan));
    const Vec2 align = textAlignment(plan);
    // Only exactly 0 and 1 reach the edges; a fraction such as 0.25 is centred here, though
    // place() still anchors by the fraction itself.
    label->setAlignment(align.x == 0   ? TextAlign::Left
                        : align.x == 1 ? TextAlign::Right
                                       : TextAlign::Center,
                        align.y == 0   ? TextVAlign::Bottom
                        : align.y == 1 ? TextVAlign::Top
                                       : TextVAlign::Center);
    if (plan.wrap)
        label->setTextArea(given.orElse({}));
    else
        label->setMaxWidth(given.width.value_or(0));
    label->setText(plan.text);
    return label;
}

Widget* makeBare(const WidgetPlan& plan, const GivenSize& given, Size parentSize) {
    // A side that is not given is as long as the parent's: a width of 200 in a parent of 400 by
    // 300 makes 200 by 300.
    const Size panelSize = given.orElse(parentSize);
    switch (plan.kind) {
    case WidgetKind::Panel: return dress(make<Panel>(panelSize), plan);
    case WidgetKind::Pages: return dress(make<PageView>(panelSize), plan);
    case WidgetKind::Scroll: {
        auto* view = make<ScrollView>(panelSize);
        view->setDirection(plan.direction);
        if (plan.inner) view->setInnerSize({plan.inner->x, plan.inner->y});
        return dress(view, plan);
    }
    case WidgetKind::List: {
        auto* view = make<ListView>(panelSize);
        view->setDirection(plan.direction);
        view->setGap(plan.gap);
        return dress(view, plan);
    }
    case WidgetKind::Image: {
        auto* image = make<ImageBox>(plan.image);
        image->setFit(fitOf(plan, plan.stretch));
        image->setFlippedX(plan.flip);
        image->setColor(plan.tint);
        return image;
    }
    case WidgetKind::Button: {
        auto* button = make<Button>(plan.image, plan.pressed);
        button->setFit(fitOf(plan, plan.stretch));
        button->setFlippedX(plan.flip);
        button->setIcon(plan.icon);
        button->title().setStyle(textStyleOf(plan));
        button->setText(plan.text);
        return button;
    }
    case WidgetKind::Bar: {
        auto* bar = make<ProgressBar>(plan.image);
        // The bar takes only the slice from the fit, so the stretch flag passed here has no effect
        // on it.
        if (const Fit fit = fitOf(plan, true); fit.slice) bar->setSlice(*fit.slice);
        bar->setTrackPicture(plan.back);
        bar->setPercent(static_cast<int>(plan.percent));
        bar->setReversed(plan.reversed);
        bar->setColor(plan.tint);
        return bar;
    }
    case WidgetKind::BitmapLabel: {
        auto* label = make<BitmapLabel>(plan.text, plan.font);
        label->setMaxWidth(given.width.value_or(0));
        label->setColor(plan.color);
        return label;
    }
    case WidgetKind::Label: break;
    }
    return makeLabel(plan, given);
}

/// Sets the anchor and the position.
void place(Widget& widget, const WidgetPlan& plan, const GivenSize& given, const Rect& parentBox) {
    // The unscaled room to place. For a label it can differ from the size of the text.
    Size box = widget.getSize();
    Vec2 inset;  // of a label's text within the room that it was given
    if (plan.kind == WidgetKind::Label || plan.kind == WidgetKind::BitmapLabel) {
        // Measured by a full line, so that an empty or shrunken text lies where any other will.
        if (plan.kind == WidgetKind::Label && !plan.wrap && plan.text.find('\n') == std::string::npos)
            box.height = Text::measure(" ", textStyleOf(plan)).height;
        box = given.orElse(box);
        Vec2 align = textAlignment(plan);
        // A label of open height hangs from the side it was placed by, so one with only a low
        // margin keeps its bottom edge and grows upwards.
        if (!given.height && !plan.alignY && (plan.wrap || box.height == 0)) align.y = placedSide(plan.y);
        widget.setAnchor(align);
        // For a room 200 wide, text 80 wide and an alignment of 0.5, this is 100 - 40 = 60.
        inset = box.at(align) - widget.getSize().at(align);
    }
    // Comes after the inset, which depends on the alignment alone, so a planned anchor doesn't
    // move a label that is placed by margins.
    if (plan.anchor) widget.setAnchor(*plan.anchor);
    // A planned position is used as it is: margins, inset and the origin of the parent's box play
    // no part, only the shifts.
    if (plan.position) return widget.setPosition(*plan.position + Vec2{plan.x.shift, plan.y.shift});

    const Size shown = box * plan.scale;
    const Vec2 corner{startOf(plan.x, parentBox.width, shown.width), startOf(plan.y, parentBox.height, shown.height)};
    // A position is where the anchor lies, so the anchor's offset is added to the corner. An image
    // 100 wide at scale 2 with a low margin of 10 and an anchor of 0.5 goes to 10 + 50 * 2 = 110
    // from the parent's origin.
    widget.setPosition(parentBox.origin() + corner + (inset + widget.getSize().at(widget.getAnchor())) * plan.scale);
}

}  // namespace

Widget* buildWidget(const WidgetPlan& plan, const Rect& parentBox) {
    const GivenSize given{givenLength(plan.x, parentBox.width, plan.scale),
                          givenLength(plan.y, parentBox.height, plan.scale)};
    Widget* widget = makeBare(plan, given, parentBox.size());
    const bool pictured =
        plan.kind == WidgetKind::Image || plan.kind == WidgetKind::Button || plan.kind == WidgetKind::Bar;
    // Pictures are made without a size, so the given sides are set here, and an open side keeps
    // its length. This must precede place(), which reads the size.
    if (pictured && (given.width || given.height)) widget->setSize(given.orElse(widget->getSize()));
    place(*widget, plan, given, parentBox);

    widget->setName(plan.name);
    widget->setTag(plan.tag);
    widget->setZOrder(plan.z);
    widget->setScale(plan.scale);
    widget->setRotation(plan.rotation);
    // The opacity has to lie within 0 to 255 to survive the narrowing.
    widget->setOpacity(static_cast<uint8_t>(plan.opacity));
    widget->setVisible(plan.visible);
    widget->setEnabled(plan.enabled);
    widget->setBright(plan.bright);
    if (plan.touch) widget->setTouchEnabled(*plan.touch);
    if (plan.pressedScale) widget->setPressedScale(*plan.pressedScale);

    // The children of a scrolling view are placed within its inner panel, which can be larger than
    // the view itself.
    auto* view = dynamic_cast<ScrollView*>(widget);
    const Rect box = view ? view->inner().getLocalBox() : widget->getLocalBox();
    for (const WidgetPlan& child : plan.children) widget->addChild(buildWidget(child, box));
    // Has to wait until all the children have been added.
    if (view) view->arrange();
    return widget;
}

}  // namespace engine
