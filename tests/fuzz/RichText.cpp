// Rich text as a chat line or a message text brings it: laid out in a narrow and in an unlimited width.

#include "Core/Object.h"
#include "View/Widgets/GTRichLabelTTF.h"
#include "tests/fuzz/Fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::FileFixture files;
    const std::string text(fuzzing::Bytes(data, size));
    for (const float width : {120.0f, 0.0f}) {
        GTRichLabelTTF* label = GTRichLabelTTF::create(text, "", 20, {255, 255, 255}, {width, 0});
        if (label) (void)label->getLineCount();
    }
    engine::drainPool();
    return 0;
}
