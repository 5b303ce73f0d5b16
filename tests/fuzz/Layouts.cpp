// A layout file, loaded as a screen's would be, shown and stepped.

#include "Widgets/Layouts.h"
#include "Core/Object.h"
#include "Scene/Stage.h"
#include "tests/fuzz/Fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::FileFixture files;
    files.write("Fuzz.json", fuzzing::Bytes(data, size));
    engine::Layouts& layouts = engine::Layouts::instance();
    // Every input is written under the same name, so a layout cached from the previous one could
    // be loaded in place of the new bytes.
    layouts.purgeCache();
    if (engine::Panel* root = layouts.load("Fuzz.json")) {
        engine::Stage& stage = engine::Stage::instance();
        stage.root().addChild(root);
        for (int frame = 0; frame < 3; ++frame) stage.step();
        // The stage outlives the input, so a panel left here would be stepped again with the next.
        root->removeFromParent();
    }
    engine::drainPool();
    return 0;
}
