// A skeleton file: loaded, and each of its movements played for a few frames.

#include "Core/Object.h"
#include "Scene/Stage.h"
#include "Skeleton/Armature.h"
#include "Skeleton/SkeletonData.h"
#include "Skeleton/SkeletonLibrary.h"
#include "tests/fuzz/Fixture.h"

// One call handles one input from start to end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static, so the fixture is built on the first input and kept for the later ones.
    static const fuzzing::FileFixture files;
    files.write("fuzz.ExportJson", fuzzing::Bytes(data, size));
    // Every input reuses the name fuzz, so what the library holds for the previous one goes first.
    engine::SkeletonLibrary::instance().unload("fuzz");
    if (engine::Armature* armature = engine::Armature::create("fuzz")) {
        engine::Stage& stage = engine::Stage::instance();
        stage.root().addChild(armature);
        const std::shared_ptr<const engine::SkeletonData> skeleton = engine::SkeletonLibrary::instance().load("fuzz");
        for (const engine::Movement& movement : skeleton->movements) {
            armature->play(movement.name);
            for (int frame = 0; frame < 4; ++frame) stage.step();
        }
        // Left on the stage, it would be stepped again during the next input.
        armature->removeFromParent();
    }
    engine::drainPool();
    return 0;
}
