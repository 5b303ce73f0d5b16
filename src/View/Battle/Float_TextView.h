#pragma once

#include "View/Framework/GameUILayer.h"

// A number or a word that floats up and is gone.
class Float_TextView final : public Screen<Float_TextView> {
public:
    // "Own" and "enemy" say whom the text floats over.
    enum TAG_FIGHTEFFECTFONTS {
        kOwnDamage = 1,
        kEnemyDamage,
        kHeal,
        kEnemyText,
        kOwnText,
        kEquipment,
        kEnemyShield,
        kOwnShield,
    };

    explicit Float_TextView(std::string_view layout);

    static const char* GetJsonName(TAG_FIGHTEFFECTFONTS kind);
    static const char* GetFontName(TAG_FIGHTEFFECTFONTS kind);

    // Plays the layout's timeline, then removes the view. An empty font is the kind's own.
    void InitView(TAG_FIGHTEFFECTFONTS kind, std::string text, std::string_view timeline, std::string_view font = {});
    // The text's size before its timeline's scale. Scaling the text, not the view, keeps it on the kind's path.
    Size GetTextSize() const;
    float GetTextScale() const;
    void SetTextScale(float scale);
    // Where the text stands now, in the parent's space, at the largest size that its timeline gives it.
    Rect GetTextBox(float largestScale) const;
    // The same where the timeline started it.
    Rect GetStartBox(float largestScale) const;
    // Past the middle of its fade, when nothing need keep clear of it.
    bool IsFading() const;
    // How far from the view's place the timeline starts the text.
    Vec2 GetTextStart() const { return m_start; }

    void close() override {}

private:
    Node* m_text = nullptr;  // a child, which lives as long as the view
    Vec2 m_start;
};

// Floats a text from a point of the parent, which is the view manager when null. Null when the layout is missing.
Float_TextView* ShowFloatInfo(Node* parent, Vec2 position, std::string text, Float_TextView::TAG_FIGHTEFFECTFONTS kind,
                              std::string_view font = {});

// Floats the texts from the middle of the anchor one after another, the last first, `gap` seconds apart. The owner
// runs the sequence, so it ends with the owner; the anchor must be the owner or lie within it.
void ShowFloatInfosInTurn(Node& owner, Node& anchor, std::vector<std::string> texts,
                          Float_TextView::TAG_FIGHTEFFECTFONTS kind, float gap);
