/*
 * Packs one faulty layout with a small theme and checks that each mistake is reported once, with
 * its file and line.
 */
#include "tests/support/Paths.h"
#include "tools/pack/Steps.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::EndsWith;

TEST(PackLayouts, EachMistakeIsReportedOnceWithFileAndLine) {
    const testing_support::TempDirectory content, output;
    fs::create_directories(content.path() / "layouts/shop");
    writeFile(content.path() / "layouts/theme.json", R"({"styles": {"coin": {"is": "image", "image": "coin.png"}}})");
    // The first child is repeated three times, yet its unknown key must give one error.
    writeFile(content.path() / "layouts/shop/Shop.json", R"({"children": [
        {"is": "coin", "count": 3, "step": [9, 0], "colour": "#ffffff"},
        {"is": "gem"},
        {"is": "coin", "image": "gem.png"}]})");

    Plan plan;
    plan.claim("coin.png", {});
    planLayouts(content.path(), plan);
    EXPECT_THAT(plan.run(output.path()).errors,
                testing::ElementsAre(EndsWith("Shop.json:2: unknown key \"colour\" for the kind image"),
                                     EndsWith("Shop.json:3: unknown style \"gem\""),
                                     EndsWith("Shop.json:4: nothing makes the file gem.png")));
}

}  // namespace
}  // namespace pack
