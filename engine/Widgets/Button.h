#pragma once

#include "Widgets/Face.h"
#include "Widgets/Label.h"

namespace engine {

/// A touchable picture with a title and an icon that always fit it, anchored at its centre. While pressed it shrinks
/// a little, and shows its pressed picture or else darkens.
/// For the theme's look, make it with `Layouts::instance().create<Button>("button")`.
class Button : public TextWidget {
public:
    explicit Button(std::string_view normalPicture = {}, std::string_view pressedPicture = {});

    WidgetKind getKind() const override { return WidgetKind::Button; }

    const std::string& getPictureName() const { return m_look.normal.name(); }
    /// The button is as large as this picture until setSize() says otherwise.
    void setPicture(std::string_view name);
    void setPressedPicture(std::string_view name) { m_look.pressed.load(name); }
    void setFit(Fit fit) { m_look.fit = fit; }
    void setFlippedX(bool flipped) { m_look.flipped = flipped; }
    /// Shown left of the title, or in the middle without one.
    void setIcon(std::string_view name) { m_look.icon.load(name); }

    const std::string& getText() const override { return m_title->getText(); }
    void setText(std::string text) override { m_title->setText(std::move(text)); }
    /// For the title's font, size and colour. It is not one of the children.
    Label& title() { return *m_title; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    DrawState ownDrawState(const DrawState& parent) const override;
    Widget* cloneSelf() const override;

private:
    struct Look {
        Face normal, pressed, icon;
        Fit fit;
        bool flipped = false;
    };

    bool hasPressedPicture() const { return m_look.pressed && m_look.pressed.name() != m_look.normal.name(); }

    Look m_look;
    Ref<Label> m_title;
};

}  // namespace engine
