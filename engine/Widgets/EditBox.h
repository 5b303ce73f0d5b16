#pragma once

#include "Scene/Layer.h"
#include "Text/Text.h"
#include "Widgets/Face.h"

namespace engine {

/// Returned follows Ended however the editing ends: by the return key, a touch elsewhere, or leaving the screen.
enum class EditEvent { Began, Changed, Ended, Returned };

/// What an on-screen keyboard writes on its return key.
enum class ReturnKey { Default, Done, Send, Search, Go };

/// A field to type in, placed by its anchor point, which is its centre. A tap gives it the keyboard. A box that is
/// tall enough for three lines wraps its text. For the theme's look, make it with Layouts::createEditBox().
class EditBox : public Layer, private TextReceiver {
public:
    using Listener = std::function<void(EditBox*, EditEvent)>;
    static constexpr int kDefaultPriority = -100;

    /// The background is drawn as a nine-slice.
    EditBox(Size size, std::string_view background, Insets insets = {});

    const std::string& getText() const { return m_value; }
    /// Is cut to the maximum length, and tells the listener nothing.
    void setText(std::string_view text);
    const std::string& getPlaceholder() const { return m_placeholder; }
    void setPlaceholder(std::string text);
    /// In bytes of UTF-8; no character is ever cut in two. 0 is no limit.
    void setMaxLength(size_t bytes) { m_maxLength = bytes; }
    bool isPassword() const { return m_password; }
    void setPassword(bool password);
    void setFont(std::string font);
    void setFontSize(float size);
    /// Light colours are drawn with a dark edge, so that they read on any field.
    void setFontColor(Color3 color);
    ReturnKey getReturnKey() const { return m_returnKey; }
    void setReturnKey(ReturnKey key) { m_returnKey = key; }
    void setListener(Listener listener) { m_listener = std::move(listener); }

    bool isEditing() const { return m_editing; }
    void beginEditing();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void setComposition(std::string_view text) override;
    void onFocusLost() override;

    bool contains(const Touch& touch) const { return getLocalBox().contains(toLocal(touch.location)); }
    bool wraps() const;
    void append(std::string_view text);
    void refresh();
    void notify(EditEvent event);

    Face m_background;
    Insets m_insets;
    Ref<Text> m_shown;
    std::string m_value;
    std::string m_composition;
    std::string m_placeholder;
    Listener m_listener;
    size_t m_maxLength = 0;
    float m_lineHeight = 0;
    Color3 m_fontColor;
    ReturnKey m_returnKey = ReturnKey::Default;
    bool m_password = false;
    bool m_editing = false;
};

}  // namespace engine
