#pragma once

#include "View/Framework/GameUILayer.h"

enum class eITEM_OPRTR_VIEW_DOCK { TopRight, BottomRight, TopLeft, BottomLeft };

// A button in a corner of an item icon or a chip, and a count along the icon's lower edge. Held, the button repeats.
class ItemOperatorView : public Screen<ItemOperatorView> {
public:
    using Handler = std::function<void(ItemOperatorView& overlay, Node& icon)>;

    ItemOperatorView() : Screen({.name = "ItemOperatorView", .type = eUITYPE::ItemOperator}) {}

    // Attaches itself to the icon; null without one. An empty picture name leaves the layout's minus sign.
    static ItemOperatorView* create(Node* icon, eITEM_OPRTR_VIEW_DOCK dock, std::string_view normalImage = {},
                                    std::string_view pressedImage = {}, float fontSize = 18);
    static ItemOperatorView* GetView(const Node* icon);

    void SetOptHandler(Handler handler) { m_handler = std::move(handler); }
    void SetOptrImg(std::string_view normalImage, std::string_view pressedImage);
    void SetOptrTxt(std::string text) { m_count->setText(std::move(text)); }
    const std::string& GetOptrTxt() const { return m_count->getText(); }
    // Of the button; the count stays.
    void SetVisibility(bool visible);

    void close() override {}

private:
    void InitView(Node& icon, eITEM_OPRTR_VIEW_DOCK dock, float fontSize);
    bool OnEvent_OptItem();

    Ref<Label> m_count;
    Handler m_handler;
};
