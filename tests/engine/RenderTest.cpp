/*
 * Draws small generated pictures on a stage and reads pixels back, to check blending, batching,
 * clipping, masks, shared atlas pages and the lifetime of textures. A test turns images into
 * textures or picture files, places nodes by their bottom left corner, renders, and compares
 * colours or the renderer's counts of draw calls and quads. Image rows run from the top down while
 * stage and pixel coordinates run upwards, which the helpers account for. Textures and sheets live
 * in shared caches, so several tests also check what stays when a cache lets go.
 */
#include "Render/ColorLayer.h"
#include "Render/NineSlice.h"
#include "Render/PictureAtlas.h"
#include "Render/Polygon.h"
#include "Render/RenderTexture.h"
#include "Render/Sprite.h"
#include "Render/TextureCache.h"
#include "tests/support/StageTest.h"

using namespace engine;
using testing::HasSubstr;
using testing_support::IsColor;

namespace {

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};

/// Squares of 10 x 10 pixels, top row first.
Image tiles(const std::vector<std::vector<Color4>>& rows) {
    // The first row sets the width, so the other rows must be at least as long. Integer division
    // picks the square: the pixel at x = 13, y = 7 takes rows[0][1].
    Image image(static_cast<int>(rows[0].size()) * 10, static_cast<int>(rows.size()) * 10);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.row(y)[x] = rows[y / 10][x / 10];
    }
    return image;
}

Image quarters() {
    return tiles({{kRed, kGreen}, {kBlue, kWhite}});
}

class Clipper : public Node {
public:
    void visit(Renderer& renderer, const DrawState& parent) override {
        // The clip lasts as long as this object, so it covers the whole subtree and ends when the
        // visit returns. The parent's transform has to be included, as the rectangle is in this
        // node's own coordinates.
        const ClipScope clip(renderer, parent.transform * toParentTransform(), Rect({}, getContentSize()));
        Node::visit(renderer, parent);
    }
};

class Render : public testing_support::StageTest {
protected:
    /// Puts the node's bottom left corner at `corner`.
    template <class T>
    T* place(T* node, Vec2 corner, Node* parent = nullptr) {
        node->setAnchor({});
        node->setPosition(corner);
        (parent ? parent : root())->addChild(node);
        return node;
    }

    static Sprite* sprite(Image image) { return make<Sprite>(make<Texture>(std::move(image))); }

    /// Shows the left half of quarters().
    static Sprite* maskedSprite() {
        // White on the left and clear on the right, so the mask's alpha lets the left half of the
        // picture through.
        Sprite* mask = sprite(tiles({{kWhite, {0, 0, 0, 0}}, {kWhite, {0, 0, 0, 0}}}));
        Sprite* picture = sprite(quarters());
        // The mask comes first and writes its alpha into the target as it is; the picture drawn
        // after it is cut by that alpha. The order of the two in the list below therefore matters.
        mask->setBlend(Blend::Replace);
        picture->setBlend(Blend::Masked);
        // Both sit at the middle of the 20 x 20 target, so that their pixels line up.
        mask->setPosition({10, 10});
        picture->setPosition({10, 10});
        auto* masked = make<Sprite>(make<RenderTexture>(Size{20, 20}, std::vector<Ref<Node>>{mask, picture}));
        // GL keeps a rendered texture with its bottom row first, while pictures start with the top
        // row, so it has to be flipped to stand upright.
        masked->setFlippedY(true);
        return masked;
    }

    /// Top left, top right, bottom left and bottom right of the 20 x 20 square at (x, y).
    void expectQuarters(int x, int y, std::array<Color3, 4> colors) {
        // Each sample is in the middle of a 10-pixel square, away from edges where filtering could
        // mix two colours.
        const std::array seen{pixel(x + 5, y + 15), pixel(x + 15, y + 15), pixel(x + 5, y + 5), pixel(x + 15, y + 5)};
        EXPECT_THAT(
            seen, testing::ElementsAre(IsColor(colors[0]), IsColor(colors[1]), IsColor(colors[2]), IsColor(colors[3])))
            << "at " << x << ", " << y;
    }
};

TEST_F(Render, SpritesAreUprightFlipAndShareADrawCall) {
    writePicture("quarters.png", quarters());
    place(Sprite::create("quarters.png"), {0, 0});
    place(Sprite::create("quarters.png"), {100, 0})->setFlippedX(true);
    place(Sprite::create("quarters.png"), {200, 0})->setFlippedY(true);
    place(Sprite::create("quarters.png"), {300, 0})->setColor({255, 128, 0});
    render();
    expectQuarters(0, 0, {kRed, kGreen, kBlue, kWhite});
    expectQuarters(100, 0, {kGreen, kRed, kWhite, kBlue});
    expectQuarters(200, 0, {kBlue, kWhite, kRed, kGreen});
    // The tint multiplies each channel: white becomes the tint itself, green keeps 128 of its 255,
    // and blue becomes black as the tint has no blue.
    expectQuarters(300, 0, {kRed, {0, 128, 0}, kBlack, {255, 128, 0}});
    // The flips and the tint do not split the batch, since all four sprites use one texture.
    EXPECT_EQ(renderer().drawCalls(), 1);
}

TEST_F(Render, AQuadJoinsAnEarlierBatchOfItsTextureOnlyOverWhatIsDrawnBetween) {
    writePicture("red.png", tiles({{kRed}}));
    writePicture("green.png", tiles({{kGreen}}));
    // Red, green and red again, in drawing order; the last red shifted by `shift`.
    const struct {
        float shift;
        int drawCalls;
        // Green covers x from 50 to 60. A shift of 100 puts the last red at 150, clear of it, so
        // it can join the first red and two calls do. A shift of 5 puts it at 55 to 65, over
        // green, so it needs a third call and shows at x = 57.
        Color3 overlap;
    } cases[] = {{100, 2, kGreen}, {5, 3, kRed}};
    for (const auto& [shift, drawCalls, overlap] : cases) {
        root()->removeAllChildren();
        place(Sprite::create("red.png"), {0, 0});
        place(Sprite::create("green.png"), {50, 0});
        place(Sprite::create("red.png"), {50 + shift, 0});
        render();
        EXPECT_EQ(renderer().drawCalls(), drawCalls) << shift;
        EXPECT_THAT(pixel(57, 5), IsColor(overlap)) << shift;
        EXPECT_THAT(pixel(5, 5), IsColor(kRed)) << shift;
        EXPECT_THAT(pixel(52, 5), IsColor(kGreen)) << shift;
    }
}

TEST_F(Render, PicturesGatheredOnASharedPageLookAsOnTheirOwnAndDrawInOneCall) {
    writePicture("quarters.png", quarters());
    writePicture("red.png", tiles({{kRed}}));
    writePicture("green.png", tiles({{kGreen}}));
    // Overlapping, scaled and turned, so that filtering reads the pictures' edges.
    const auto scene = [&] {
        root()->removeAllChildren();
        for (const char* name : {"red.png", "quarters.png", "green.png", "red.png"}) {
            // The number of children is read before the sprite is added, giving x = 0, 30, 60 and
            // 90. The rotation below reads it afterwards, giving 10, 20, 30 and 40 degrees.
            Sprite* sprite = place(Sprite::create(name), {static_cast<float>(30 * root()->getChildren().size()), 20});
            sprite->setScale(2.7F);
            sprite->setRotation(static_cast<float>(10 * root()->getChildren().size()));
        }
        return render();
    };
    const Image alone = scene();
    // The second red lies over pictures drawn after the first, so it cannot join that batch and
    // every sprite takes a call of its own.
    EXPECT_EQ(renderer().drawCalls(), 4);

    // Pictures looked up while this handle lives go onto its atlas, so it must be held until the
    // scene has been built.
    const Ref<PictureAtlas::Gathering> gathering = PictureAtlas::begin("screen");
    const Image gathered = scene();
    EXPECT_EQ(renderer().drawCalls(), 1);
    EXPECT_EQ(gathering->atlas()->pageCount(), 1U);
    int different = 0;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            const Color4 a = alone.at(x, y), b = gathered.at(x, y);
            // A channel may differ by up to 2 for rounding. Counting the pixels gives one failure
            // with a number in place of thousands.
            different += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
    const Picture red = Picture::named("red.png");
    EXPECT_EQ(red.texture.get(), Picture::named("quarters.png").texture.get());
    // The size is that of the picture, not of the page it lies on.
    EXPECT_EQ(red.size(), (Size{10, 10}));
}

TEST_F(Render, TheAtlasBegunLastGathersAndTheCacheKeepsAtlasesUntilTheirPagesAreUnused) {
    writePicture("red.png", tiles({{kRed}}));
    writePicture("green.png", tiles({{kGreen}}));
    // One pixel beyond the largest side that an atlas takes.
    writePicture("long.png", Image(PictureAtlas::kLargestSide + 1, 4, kBlue));
    TextureCache& cache = TextureCache::instance();
    using Gathering = Ref<PictureAtlas::Gathering>;

    const Gathering outer = PictureAtlas::begin("outer");
    Picture red = Picture::named("red.png");
    EXPECT_EQ(outer->atlas()->find("red.png").texture.get(), red.texture.get());
    Gathering inner = PictureAtlas::begin("inner");
    Picture green = Picture::named("green.png");
    EXPECT_NE(green.texture.get(), red.texture.get());
    // The picture's rectangle gives its place on the page, so the page's own image must be green
    // there.
    EXPECT_THAT(green.texture->image().at(static_cast<int>(green.rect.x), static_cast<int>(green.rect.y)),
                IsColor(kGreen));
    inner = nullptr;
    EXPECT_EQ(Picture::named("green.png").texture.get(), red.texture.get()) << "the outer atlas gathers again";

    // Too large: a texture of its own.
    const Picture wide = Picture::named("long.png");
    EXPECT_EQ(wide.texture.get(), cache.find("long.png"));
    EXPECT_EQ(wide.rect, Rect(0, 0, PictureAtlas::kLargestSide + 1, 4));

    // Removed: loaded anew, in another place on the page.
    cache.remove("red.png");
    EXPECT_FALSE(outer->atlas()->find("red.png"));
    const Picture again = Picture::named("red.png");
    EXPECT_NE(again.rect, red.rect);
    EXPECT_EQ(again.texture.get(), red.texture.get());

    // A screen that comes back finds its pictures where they were, until nothing shows them.
    inner = PictureAtlas::begin("inner");
    EXPECT_EQ(Picture::named("green.png").rect, green.rect);
    inner = nullptr;
    cache.removeUnused();
    EXPECT_EQ(cache.atlas("inner")->find("green.png").rect, green.rect) << "still shown";
    // This was the last picture held from the inner atlas, so the next clean-up may drop its page.
    // The outer page is still held through `red` and `again`.
    green = {};
    cache.removeUnused();
    EXPECT_FALSE(cache.atlas("inner")->find("green.png"));
    EXPECT_EQ(outer->atlas()->pageCount(), 1U) << "still shown";
    EXPECT_TRUE(m_log.errors.empty());
}

TEST_F(Render, GreyCoversASubtreeAndKeepsAlpha) {
    place(make<ColorLayer>(kBlue), {});
    writePicture("glass.png", tiles({{kRed, kGreen}, {{255, 255, 255, 0}, {255, 0, 0, 128}}}));
    Node* group = place(make<Node>(), {});
    group->setGrey(true);
    place(Sprite::create("glass.png"), {}, group);
    place(Sprite::create("glass.png"), {100, 0});
    render();
    // Red turns into 0.299 x 255 = 76 and green into 0.587 x 255 = 150. The half-clear red is 76
    // at about half strength, which adds 38 to each channel, over the remaining 127 of the blue
    // layer: 165. The fully clear square leaves the blue as it is.
    expectQuarters(0, 0, {{{76, 76, 76}, {150, 150, 150}, kBlue, {38, 38, 165}}});
    expectQuarters(100, 0, {kRed, kGreen, kBlue, {128, 0, 127}});
}

TEST_F(Render, AMaskCutsASpriteEvenWhenFirstShownInsideAClip) {
    place(make<ColorLayer>(kWhite), {});
    Node* clipper = place(make<Clipper>(), {100, 100});
    clipper->setContentSize({50, 20});
    place(maskedSprite(), {}, clipper);
    place(sprite(quarters()), {40, 0}, clipper);
    step();
    render();
    // The mask's texture is first filled while the clip at (100, 100) is on. If that clip also
    // applied to the texture's own target, the left half would be missing here.
    expectQuarters(100, 100, {kRed, kWhite, kBlue, kWhite});
    // The clip ends at x = 150, so the right half of this sprite is cut. That shows the clip is
    // back in force after the mask was filled.
    expectQuarters(140, 100, {kRed, kWhite, kBlue, kWhite});
}

TEST_F(Render, ClipsNestAndFollowTheLetterBox) {
    Node* outer = place(make<Clipper>(), {100, 100});
    outer->setContentSize({50, 50});
    outer->setScale(2);
    Node* inner = place(make<Clipper>(), {25, 25}, outer);
    // In stage units the outer clip covers 100 to 200 both ways. The inner one starts at 100 + 2 x
    // 25 = 150 and is 200 wide and 20 high, but the outer clip cuts it at x = 200.
    inner->setContentSize({100, 10});
    place(make<ColorLayer>(kRed), {-200, -200}, inner);
    place(make<ColorLayer>(kGreen, Size{10, 500}), {-5, -100}, outer);
    // Added last but placed behind the rest, so blue shows wherever a clip cuts red or green away.
    place(make<ColorLayer>(kBlue, Size{2000, 2000}), {-500, -500})->setZOrder(-1);

    // Half the size, between bars of 100 pixels.
    resizeSurface({768, 320});
    render();
    const struct {
        int x, y;
        Color3 color;
    } cases[] = {{99, 10, kBlack},  {100, 10, kBlue},  {667, 319, kBlue}, {668, 10, kBlack}, {175, 75, kRed},
                 {174, 75, kBlue},  {175, 74, kBlue},  {199, 84, kRed},   {200, 84, kBlue},  {199, 85, kBlue},
                 {150, 50, kGreen}, {154, 99, kGreen}, {149, 60, kBlue},  {152, 100, kBlue}};
    for (const auto& [x, y, color] : cases) EXPECT_THAT(pixel(x, y), IsColor(color)) << x << ", " << y;
}

TEST_F(Render, NineSliceKeepsItsCornersAndShrinksThemWhenItMust) {
    constexpr Color3 kEdge{90, 90, 90};
    constexpr Color3 kMiddle{200, 200, 0};
    const Picture frame =
        make<Texture>(tiles({{kRed, kEdge, kGreen}, {kEdge, kMiddle, kEdge}, {kBlue, kEdge, kWhite}}));
    // Without insets given, the 30 x 30 frame still gets corners of 10, which keep their size
    // while the edges and the middle stretch.
    place(make<NineSlice>(frame), {})->setContentSize({300, 100});
    // The insets need 10 + 10 but the node is 10 wide, so each corner shrinks to 5: red ends at x
    // = 405, and the white corner begins there at the bottom.
    place(make<NineSlice>(frame, Insets{10, 10, 10, 10}), {400, 0})->setContentSize({10, 10});
    render();
    const struct {
        int x, y;
        Color3 color;
    } cases[] = {{9, 90, kRed},    {290, 90, kGreen}, {9, 9, kBlue},      {290, 9, kWhite},
                 {10, 95, kEdge},  {10, 10, kMiddle}, {289, 89, kMiddle}, {5, 89, kEdge},
                 {300, 5, kBlack}, {401, 8, kRed},    {408, 1, kWhite},   {410, 1, kBlack}};
    for (const auto& [x, y, color] : cases) EXPECT_THAT(pixel(x, y), IsColor(color)) << x << ", " << y;
}

TEST_F(Render, QuadsThatCannotChangeAPixelAreLeftOutAndTheRestLookAsBefore) {
    const Picture frame = make<Texture>(tiles({{kRed, kGreen, kBlue}, {kGreen, kWhite, kRed}, {kBlue, kRed, kGreen}}));
    const Picture clear = make<Texture>(Image(20, 20));
    // The fractional corner and the scale make filtering read between pixels, where a wrongly
    // joined or cut quad would show.
    const auto scene = [&](Node* node, Vec2 corner = {33.25F, 17.5F}) {
        root()->removeAllChildren();
        place(make<ColorLayer>(kBlue), {});
        place(node, corner)->setScale(1.37F);
        return render();
    };
    // The blue layer under the node takes one quad itself.
    const auto drawnBeyondTheLayer = [&] { return renderer().quads() - 1; };
    const auto nineSlice = [&](Size size) {
        auto* slices = make<NineSlice>(frame);
        slices->setContentSize(size);
        return slices;
    };
    const auto replacing = [&] {
        auto* sprite = make<Sprite>(clear);
        sprite->setBlend(Blend::Replace);
        return sprite;
    };
    const auto clipped = [&] {
        auto* clipper = make<Clipper>();
        clipper->setContentSize({20, 20});
        place(make<Sprite>(frame), {25, 0}, clipper);
        return clipper;
    };
    // A clear picture changes nothing when blended, but one that replaces also wipes what lies
    // under it, so it must be drawn. The clipped picture starts at x = 25, beyond a clip 20 wide.
    // Slices join along a direction that is not stretched: one quad at the frame's own size, three
    // columns when stretched across, and 3 x 3 when stretched both ways.
    const struct {
        const char* what;
        Node* node;
        int quads;
    } cases[] = {
        {"a clear picture", make<Sprite>(clear), 0},
        {"a clear picture that replaces what is under it", replacing(), 1},
        {"a picture outside its clip", clipped(), 0},
        {"a nine-slice at its own size", nineSlice({30, 30}), 1},
        {"a nine-slice stretched across", nineSlice({80, 30}), 3},
        {"a nine-slice stretched both ways", nineSlice({80, 50}), 9},
    };
    for (const auto& [what, node, quads] : cases) {
        // All the nodes were made before the loop and are held by the pool alone until they are
        // placed here, so the pool must not be drained in between.
        scene(node);
        EXPECT_EQ(drawnBeyondTheLayer(), quads) << what;
    }
    scene(replacing());
    EXPECT_THAT(pixel(40, 25), IsColor(kBlack)) << "the replaced pixels";

    // The slices of an unstretched nine-slice, drawn as one, are filtered as the picture is.
    const Image slices = scene(nineSlice({30, 30}));
    const Image whole = scene(make<Sprite>(frame));
    int different = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const Color4 a = whole.at(x, y), b = slices.at(x, y);
            different += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(different, 0);
}

TEST_F(Render, AnAtlasPageShowsPicturesAddedAfterItWasFirstDrawnAndAfterALostContext) {
    writePicture("red.png", Image(300, 300, Color4(kRed)));
    writePicture("green.png", Image(300, 240, Color4(kGreen)));
    writePicture("tall.png", tiles({{kBlue}, {kBlue}, {kBlue}, {kBlue}}));
    const Ref<PictureAtlas::Gathering> gathering = PictureAtlas::begin("screen");
    place(Sprite::create("red.png"), {0, 0});
    // This first drawing puts the page on the graphics card with red alone, so the pictures added
    // next must reach a texture already in use.
    render();
    // Beside the first on its shelf, in rows the page already has, and on a shelf of its own further down.
    place(Sprite::create("green.png"), {310, 0});
    place(Sprite::create("tall.png"), {620, 0});
    const auto expectAll = [&](const char* when) {
        const struct {
            int x, y;
            Color3 color;
        } cases[] = {{0, 0, kRed},     {299, 299, kRed}, {310, 0, kGreen},   {609, 239, kGreen}, {620, 0, kBlue},
                     {629, 39, kBlue}, {305, 5, kBlack}, {310, 241, kBlack}, {625, 41, kBlack}};
        // The black cases lie in the gap between red and green and just above green and blue,
        // where stray parts of the page would show.
        for (const auto& [x, y, color] : cases) EXPECT_THAT(pixel(x, y), IsColor(color)) << when << x << ", " << y;
    };
    render();
    EXPECT_EQ(gathering->atlas()->pageCount(), 1U);
    EXPECT_EQ(renderer().drawCalls(), 1);
    expectAll("added later: ");
    // The page's texture is lost with the context, so all three pictures, the late ones included,
    // have to be restored from memory.
    loseContext();
    render();
    expectAll("in a new context: ");
}

TEST_F(Render, AConcavePolygonIsFilledEvenlyWhicheverWayItRuns) {
    // The point (50, 20) makes a notch from above, and (50, 0) lies on a straight edge, where a
    // triangle of no area could arise.
    std::vector<Vec2> points{{0, 0}, {50, 0}, {100, 0}, {100, 100}, {50, 20}, {0, 100}};
    place(make<Polygon>(Color4(kWhite, 128)), {})->setPoints(points);
    std::reverse(points.begin(), points.end());
    place(make<Polygon>(Color4(kWhite, 128)), {200, 0})->setPoints(points);
    render();
    for (const int left : {0, 200}) {
        // The row at y = 15 runs below the notch and is filled over the full width. White at half
        // strength gives 128 on black; where two triangles overlapped it would be about 192.
        for (int x = 0; x < 100; ++x) ASSERT_THAT(pixel(left + x, 15), IsColor(Color3{128, 128, 128})) << left + x;
        EXPECT_THAT(pixel(left + 3, 80), IsColor(Color3{128, 128, 128}));
        // Above the tip of the notch at y = 20, so nothing may be filled here.
        EXPECT_THAT(pixel(left + 50, 30), IsColor(kBlack));
    }
}

TEST_F(Render, EverythingComesBackAfterALostContext) {
    Sprite* early = place(sprite(quarters()), {200, 0});
    place(sprite(quarters()), {});
    place(maskedSprite(), {100, 0});
    render();
    loseContext();
    // While hidden it is not drawn in the new context, so its texture is not made again and keeps
    // the old name.
    early->setVisible(false);
    render();
    // Its old GL name now belongs to another texture, which must survive it.
    early->removeFromParent();
    // Gives the removed sprite the chance to be destroyed with its texture before the others are
    // drawn once more.
    step();
    render();
    expectQuarters(0, 0, {kRed, kGreen, kBlue, kWhite});
    expectQuarters(100, 0, {kRed, kBlack, kBlue, kBlack});
    EXPECT_THAT(m_log.errors, testing::IsEmpty());
}

std::string sheetWithFrame(int x) {
    // The frame's numbers are its x, y, width and height in a picture of 20 x 20. An x of 10 gives
    // the green square at the top right; 11 would reach one pixel past the edge.
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>texture</key><string>quarters.png</string>"
           "<key>frames</key><dict><key>corner.png</key><array><integer>" +
           std::to_string(x) +
           "</integer><integer>0</integer><integer>10</integer><integer>10</integer></array></dict></dict></plist>";
}

TEST_F(Render, AFrameOutlivesItsSheetAndOnlyUnusedTexturesAreDropped) {
    writePicture("ui/quarters.png", quarters());
    writePicture("spare.png", quarters());
    writeFile("ui/sheet.plist", sheetWithFrame(10));
    ASSERT_TRUE(SpriteSheets::instance().load("ui/sheet.plist"));
    EXPECT_EQ(place(Sprite::create("corner.png"), {})->getContentSize(), (Size{10, 10}));
    TextureCache& cache = TextureCache::instance();
    cache.load("spare.png");

    // From here the frame's name is unknown, but the placed sprite still holds the texture. The
    // clean-up therefore drops the spare picture and keeps this one, which was found beside the
    // sheet in "ui".
    SpriteSheets::instance().unload("ui/sheet.plist");
    cache.removeUnused();
    EXPECT_FALSE(Picture::exists("corner.png"));
    EXPECT_EQ(cache.find("spare.png"), nullptr);
    EXPECT_NE(cache.find("ui/quarters.png"), nullptr);
    // Unlike the clean-up, this takes out a texture in use; the sprite must go on drawing with its
    // own reference.
    cache.remove("ui/quarters.png");
    render();
    EXPECT_THAT(pixel(5, 5), IsColor(kGreen));
}

TEST_F(Render, AsyncLoadsAnswerInTheNextFrameUnlessTheirTargetIsGone) {
    writePicture("quarters.png", quarters());
    std::vector<float> widths;
    const auto record = [&](Texture* texture) { widths.push_back(texture ? texture->size().width : -1); };
    // The temporary node is gone once this statement ends, so its callback is dropped and two
    // answers remain of three requests.
    TextureCache::instance().loadAsync("quarters.png", guarded(makeRef<Node>(), record));
    TextureCache::instance().loadAsync("quarters.png", record);
    TextureCache::instance().loadAsync("absent.png", record);
    // Even a picture that could be had at once must not answer inside the call, so callers can
    // finish their own set-up first.
    EXPECT_TRUE(widths.empty());
    step();
    EXPECT_THAT(widths, testing::ElementsAre(20, -1));
}

TEST_F(Render, ABadFileGivesNullAndOneLineThatNamesIt) {
    writePicture("quarters.png", quarters());
    writePicture("wide.png", Image(Image::kMaxSide + 1, 1));
    // The length is given because the text contains zero bytes, and a plain literal would end at
    // the first of them.
    writeFile("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    writeFile("empty.png", "");
    writeFile("garbage.plist", "<plist><dict>");
    writeFile("outside.plist", sheetWithFrame(11));
    for (const std::string name :
         {"absent.png", "cut.png", "empty.png", "wide.png", "absent.plist", "garbage.plist", "outside.plist"}) {
        // Each name is judged alone, with exactly one line that contains it.
        m_log.errors.clear();
        EXPECT_FALSE(name.ends_with(".png") ? Sprite::create(name) != nullptr : SpriteSheets::instance().load(name));
        EXPECT_THAT(m_log.errors, testing::ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
