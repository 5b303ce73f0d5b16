/*
 * Packs small art, font, skeleton and sound manifests and checks the files that come out. A test
 * writes its sources into one temporary folder, and pack() plans the steps afresh and runs them
 * into another. That output is then read back through the engine's own loaders, which the fixture
 * points at the folder, or as raw bytes. The expressions used inside templates are tested on their
 * own, without the fixture.
 */
#include "Render/TextureCache.h"
#include "Services/Files.h"
#include "Skeleton/SkeletonData.h"
#include "tests/support/Paths.h"
#include "tools/pack/Expression.h"
#include "tools/pack/Steps.h"

#include <gmock/gmock.h>

// The font library never frees its cache.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name, so the C linkage and the default visibility
    // must stay. The pattern drops reports whose stack passes through the library.
    return "leak:libfontconfig";
}

namespace pack {
namespace {

using engine::Color4;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Content : public testing::Test {
protected:
    Content() {
        write("art/templates/fill.svg",
              R"(<svg><defaults c1="#f00"/><rect width="{w}" height="{h}" fill="{c1}"/></svg>)");
        write("sounds/instruments/all.tsv", "tone\tsynth {d} sine {f} remix 1\n");
        engine::Files::instance().setContentDirectory(m_output.path());
    }
    // The sheets and textures are cached in singletons that outlive a test. Without clearing, a
    // later test could be given pictures from a folder that is already gone.
    ~Content() override {
        engine::SpriteSheets::instance().clear();
        engine::TextureCache::instance().clear();
    }

    void write(const std::string& name, std::string_view text) const {
        fs::create_directories((m_source.path() / name).parent_path());
        writeFile(m_source.path() / name, text);
    }

    /// Only the steps under test, so that the fixture needs no tables or theme.
    Report pack() const {
        Plan plan;
        // The steps share one plan, so a single run makes the files and gathers the mistakes of
        // them all.
        for (const auto step : {planArt, planFonts, planSkeletons, planSounds})
            plan.attempt([&] { step(m_source.path(), plan); });
        return plan.run(m_output.path());
    }

    fs::path output(const std::string& name) const { return m_output.path() / name; }

    // Takes x and y from the picture's own corner. The picture may lie anywhere in a sheet's
    // texture, so the corner of its rectangle is added.
    static Color4 pixel(const engine::Picture& picture, int x, int y) {
        return picture.texture->image().at(static_cast<int>(picture.rect.x) + x, static_cast<int>(picture.rect.y) + y);
    }

    testing_support::TempDirectory m_source;
    testing_support::TempDirectory m_output;
};

TEST(Expressions, Evaluate) {
    const Parameters parameters = {{"w", "10"}, {"c", "#f00"}, {"list", "a b c"}};
    // With w = 10 the first gives 1 + 20 - 1.5 = 19.5. {w-4-3} is 3 because minus groups from the
    // left, and sin takes degrees. mix moves a fifth of the way to blue: 204 is cc and 51 is 33.
    // pick counts from 0 and wraps round, so 4 in a list of three gives the second item, b.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"x{1 + w*2 - 6/4}y", "x19.5y"},   {"{w-4-3} {-(w-7)%2}", "3 -1"}, {"{max(sin(30),.2)}", "0.5"},
        {"{mix(c,#00f,.2)}", "#cc0033ff"}, {"{fade(c,.4)}", "#ff000066"},  {"{pick(list,4)}{count(list)}", "b3"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(substitute(text, parameters), expected);
    // In order: an unknown name, a division by zero, a missing operand, two unclosed brackets,
    // arithmetic on a colour, too few arguments, and two values with no operator between them.
    for (const char* bad : {"{h}", "{w/0}", "{w+}", "{(w}", "{w", "{c*2}", "{min(w)}", "{w w}"})
        EXPECT_THROW(substitute(bad, parameters), std::invalid_argument) << bad;
}

TEST_F(Content, RemakesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    write("art/templates/outer.svg", R"(<svg><part template="inner"/></svg>)");
    write("art/templates/inner.svg", "<svg/>");
    write("art/a.tsv", "one.png\tfill\t4\ntwo.jpg\touter\t4\n");
    write("skeletons/rigs/base.rig", "picture p outer 4\n");
    write("skeletons/rigs/top.rig", "include base\n");
    write("skeletons/a.tsv", "doll\ttop\n");
    writeFile(output("foreign.txt"), "");
    EXPECT_EQ(pack().made, 3);
    EXPECT_EQ(pack().made, 0);

    write("art/templates/inner.svg", "<svg><g/></svg>");
    // Two outputs depend on inner.svg: two.jpg through outer, and the doll through top, base and
    // outer. one.png uses neither template and is left alone.
    EXPECT_EQ(pack().made, 2);
    fs::remove(output("one.png"));
    EXPECT_EQ(pack().made, 1);

    write("art/a.tsv", "one.png\tabsent\t4\n");
    EXPECT_EQ(pack().errors.size(), 1U);
    // A failed line must not cost the picture made earlier. The next step relies on this, as it
    // finds one.png still up to date.
    EXPECT_TRUE(fs::exists(output("one.png")));

    write("art/a.tsv", "# moved down a line\none.png\tfill\t4\n");
    // The added comment moves the entry to another line, and that alone must not count as a
    // change.
    EXPECT_EQ(pack().made, 0);
    EXPECT_FALSE(fs::exists(output("two.jpg")));
    EXPECT_TRUE(fs::exists(output("foreign.txt")));
}

TEST_F(Content, MistakesAreReportedWithFileAndLineEveryTime) {
    write("art/templates/typo.svg", "<svg>\n<!-- two\nlines -->\n<rect x=\"{width}\"/></svg>");
    write("art/templates/self.svg", "<svg>\n<part template=\"self\"/></svg>");
    write("skeletons/rigs/bad.rig", "bone arm -\nmovement wave 1\nkey leg x 0:0\n");
    struct Case {
        std::string manifest, line, place, problem;
    };
    const Case cases[] = {
        {"art", "a.png fill 4", "m.tsv:2", "tabs"},
        {"art", "a.png\tfill\t4by4", "m.tsv:2", "not a size"},
        {"art", "a.png\tfill\t4\t#12", "m.tsv:2", "not a colour"},
        {"art", "a.png\tfill\t4\t-\t-\tradius=1", "m.tsv:2", "no parameter 'radius'"},
        {"art", "../a.png\tfill\t4", "m.tsv:2", "plain file name"},
        {"art", "a.png\tfill\t4\na.png\tfill\t8", "m.tsv:3", "m.tsv:2"},
        {"art", "a.png\ttypo\t4", "typo.svg:4", "'width'"},
        {"art", "a.png\tself\t4", "self.svg:2", "itself"},
        {"art/fonts", "a.fnt\tNo Such Font\t20\t#fff", "m.tsv:2", "not installed"},
        {"skeletons", "doll\tbad", "bad.rig:3", "'leg'"},
        {"sounds", "a.wav\ttone\t1\tC4\na.wav\ttone\t1\tH4", "m.tsv:3", "'H4'"},
    };
    for (const Case& mistake : cases) {
        write(mistake.manifest + "/m.tsv", "\n" + mistake.line);
        // The second run shows that a mistake is not remembered as finished work and passed over
        // in silence.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(pack().errors, ElementsAre(AllOf(HasSubstr(mistake.place + ": "), HasSubstr(mistake.problem))));
        // Emptied so that this mistake does not turn up among the errors of a later case with
        // another manifest.
        write(mistake.manifest + "/m.tsv", "");
    }
}

TEST_F(Content, SeveralManifestsFeedOneSheetThatTheEngineReads) {
    // The inner repeat names its counter k, so i still belongs to the outer one. With n=2 the blue
    // bars cover x 0 to 2 and 4 to 6: pixel 5 is blue and 8 is clear. The default n=0 draws no
    // bar.
    write("art/templates/row.svg", R"(<svg><defaults n="0"/>
        <repeat count="{n}"><repeat count="1" as="k"><part template="fill" x="{i*4}" w="2" c1="#00f"/></repeat></repeat>
        <emoji x="30" y="10" size="20">🟩</emoji></svg>)");
    write("art/a.tsv", "red.png\tfill\t70x9\t-\t-\tsheet=S\nnone.png\trow\t40x20\t-\t-\tsheet=S\n");
    write("art/b.tsv", "two.png\trow\t40x20\t-\t-\tn=2\tsheet=S\n");
    ASSERT_THAT(pack().errors, IsEmpty());
    auto& sheets = engine::SpriteSheets::instance();
    ASSERT_TRUE(sheets.load("S.plist"));

    EXPECT_EQ(sheets.frame("red.png").size(), (engine::Size{70, 9}));
    EXPECT_EQ(pixel(sheets.frame("red.png"), 69, 8), Color4(255, 0, 0, 255));
    EXPECT_EQ(pixel(sheets.frame("none.png"), 0, 0).a, 0);
    const engine::Picture two = sheets.frame("two.png");
    EXPECT_EQ(pixel(two, 5, 0), Color4(0, 0, 255, 255));
    EXPECT_EQ(pixel(two, 8, 0).a, 0);
    // The emoji's exact colour depends on the font, so it only has to be clearly greener than red.
    EXPECT_GT(pixel(two, 30, 10).g, pixel(two, 30, 10).r + 30);
}

TEST_F(Content, LayersMergeIntoOneSkeleton) {
    write("skeletons/rigs/move.rig", R"(defaults seconds=1 loop=1
        bone part - x=10 sx=2
        movement go {seconds} loop={loop}
        key part x 0:0 1:8:linear
        key part scale 0:3
        event .5 half)");
    write("skeletons/a.tsv", "fx\tmove\nfx\tmove\t-\t-\tseconds=2\tloop=0\nfx\tmove\t-\t-\tas=idle\n");
    ASSERT_THAT(pack().errors, IsEmpty());
    const auto data = engine::SkeletonData::read("fx.ExportJson");
    ASSERT_TRUE(data);
    // Falls back to the bone's rest pose when the movement has no track for that channel.
    const auto valueOf = [&](const char* movement, size_t bone, engine::Pose::Channel channel, float time) {
        for (const engine::Track& track : data->findMovement(movement)->tracks) {
            if (track.bone == bone && track.channel == channel) return track.valueAt(time);
        }
        return data->bones[bone].rest.values[channel];
    };
    // Bones are numbered layer by layer, each layer's own bone coming before its part.
    enum { kFirstLayer, kFirstPart, kSecondLayer, kSecondPart, kThirdLayer };

    EXPECT_EQ(data->findMovement("go")->seconds, 2);
    EXPECT_FALSE(data->findMovement("go")->loops);
    EXPECT_TRUE(data->findMovement("idle")->loops);
    // The one-second layer repeats to fill the two seconds, giving its event twice, and the
    // two-second layer adds one more.
    EXPECT_EQ(data->findMovement("go")->events.size(), 3U);
    // Keys are placed by fractions of the movement and added to the rest x of 10. At 1.5 seconds
    // the repeated first layer is halfway, 10 + 4, and the second is three quarters through, 10 +
    // 6. Scale multiplies instead: 2 * 3 = 6.
    EXPECT_EQ(valueOf("go", kFirstPart, engine::Pose::X, 1.5F), 14);
    EXPECT_EQ(valueOf("go", kSecondPart, engine::Pose::X, 1.5F), 16);
    EXPECT_EQ(valueOf("go", kSecondPart, engine::Pose::ScaleX, 0), 6);
    // The third layer has only the movement idle, so it must be invisible during go.
    EXPECT_EQ(valueOf("go", kThirdLayer, engine::Pose::Alpha, 0), 0);
    EXPECT_EQ(valueOf("idle", kThirdLayer, engine::Pose::Alpha, 0), 1);
}

TEST_F(Content, ALoopHasItsNotesAtTheirPitchAndTime) {
    write("sounds/a.tsv", "a.wav\ttone\t.5\tA4 . Eb5:2\tstep=.25\tloop=1\n");
    ASSERT_THAT(pack().errors, IsEmpty());
    constexpr size_t kHeaderBytes = 44, kStepSamples = 8000;
    const std::string bytes = readFile(output("a.wav"));
    // The tune takes four steps of a quarter second: A4, a rest, and Eb5 for two. The size check
    // below also shows that no tail follows the last note.
    std::vector<int16_t> samples(4 * kStepSamples);
    ASSERT_EQ(bytes.size(), kHeaderBytes + samples.size() * sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data() + kHeaderBytes, samples.size() * sizeof(int16_t));
    const auto hertz = [&](size_t step) {
        constexpr int kAboveDither = 100;
        int waves = 0;
        // Counts rises through the threshold, one for each wave. Dither stays below it, so a rest
        // counts 0. A step is a quarter second, hence the factor 4, which also makes the result a
        // multiple of 4 and sets the tolerance.
        for (size_t at = step * kStepSamples + 1; at < (step + 1) * kStepSamples; ++at)
            waves += samples[at - 1] < kAboveDither && samples[at] >= kAboveDither;
        return waves * 4;
    };
    EXPECT_NEAR(hertz(0), 440, 4);
    EXPECT_EQ(hertz(1), 0);
    EXPECT_NEAR(hertz(3), 622, 4);
}

}  // namespace
}  // namespace pack
