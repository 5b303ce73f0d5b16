#pragma once

// What a finger held on a prize of a draw shows.

#include "Model/Protocol/ItemIds.h"
#include "Scene/Stage.h"
#include "View/Widgets/ItemView.h"
#include "View/Widgets/MaterialItemView.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"

#include <gtest/gtest.h>

namespace testing_support {

// Holds the icon of prize `id`: an item brings its tip in brief, standing on the icon one icon's width to the left
// and just above it, moved by `shift` in the icon's own units, unless the screen has no room there; a chip brings its
// tip in detail. Either is whole on the screen. `meanwhile` runs while the finger is down, and the tip goes with it.
inline void expectPrizeTip(drive::Driver& game, uint32_t id, engine::Vec2 shift = {},
                           const std::function<void()>& meanwhile = {}) {
    SCOPED_TRACE(id);
    const bool chip = ItemId::IsChip(id);
    const std::string iconClass = chip ? "MaterialItemView" : "ItemView";
    const std::string tipClass = chip ? "TipsView2" : "TipsView1";
    const std::vector<engine::Node*> icons = drive::findByClass(iconClass);
    const auto shown = std::ranges::find_if(icons, [&](const engine::Node* node) {
        if (const auto* item = dynamic_cast<const ItemView*>(node)) return item->GetItemID() == id;
        return static_cast<const MaterialItemView*>(node)->getChipID() == id;
    });
    ASSERT_NE(shown, icons.end()) << "no icon shows the prize";
    const engine::Node& icon = **shown;
    game.holdInstance(
        iconClass,
        [&] {
            game.run(0.3F);
            ASSERT_EQ(game.count(tipClass), 1U);
            EXPECT_FALSE(game.isShowing(chip ? "TipsView1" : "TipsView2"));
            const engine::Rect tip = drive::findByClass(tipClass).front()->getWorldBox();
            const engine::Size screen = engine::Stage::instance().getDesignSize();
            EXPECT_TRUE(tip.x >= 0 && tip.y >= 0 && tip.maxX() <= screen.width && tip.maxY() <= screen.height)
                << "the whole tip is on the screen";
            const float scale = icon.getScaleX();
            const engine::Size size = icon.getContentSize();
            const engine::Vec2 corner =
                icon.toWorld({-size.width / scale + shift.x, size.height / scale + 5 + shift.y});
            const bool room = corner.x >= 0 && corner.y >= 0 && corner.x + tip.width <= screen.width &&
                              corner.y + tip.height <= screen.height;
            if (!chip && room) {
                EXPECT_NEAR(tip.x, corner.x, 1);
                EXPECT_NEAR(tip.y, corner.y, 1);
            }
            if (meanwhile) meanwhile();
        },
        static_cast<size_t>(shown - icons.begin()));
    EXPECT_FALSE(game.isShowing(tipClass)) << "the tip goes with the finger";
}

}  // namespace testing_support
