/*
 * Plays skeleton animations and the effects built on them, then asks for their action, place, size
 * or direction after a stretch of run. Effects remove themselves when their time is up, so most
 * are held by Weak and asked with IsGone. One beam skeleton serves as a burst, a projectile and a
 * stretched beam, depending on the create call and the options.
 */
#include "View/Widgets/LightObjectView.h"
#include "tests/client/View/ViewTest.h"

namespace {

using Effects = ViewTest;
constexpr std::string_view kBeam = "beam_heal";

TEST_F(Effects, StandWaitsForAHitAndNeverFollowsDeath) {
    SkeletonView* hero = gui().addChild(SkeletonView::CreateArmature(101000, "hit"));
    const float hit = hero->GetRunningSequenceTime("hit");
    // A stand asked for during the hit is accepted but waits: half way through the hit still
    // plays, and after one and a half lengths the stand has taken over. An unknown action is
    // refused.
    EXPECT_TRUE(hero->Play("stand"));
    EXPECT_FALSE(hero->Play("juggle"));
    run(hit / 2);
    EXPECT_EQ(hero->getActionName(), "hit");
    run(hit);
    EXPECT_EQ(hero->getActionName(), "stand");

    hero->Play("hit");
    hero->Play("stand");
    // Dying replaces the hit at once and also drops the stand queued behind it.
    hero->Play("dead");
    run(3);
    EXPECT_EQ(hero->getActionName(), "dead");
    // The colour is packed in decimal digits, three to a channel: 255, 000, 128.
    hero->SetClr(255000128U);
    EXPECT_EQ(hero->getArmature()->getColor(), (Color3{255, 0, 128}));
}

TEST_F(Effects, AMissingSkeletonDoesNothing) {
    SkeletonView* view = gui().addChild(SkeletonView::CreateByCCS("absent", "stand"));
    EXPECT_FALSE(view->Play("stand"));
    EXPECT_EQ(view->GetSkeleteSize(), (Size{40, 40}));
    const Weak<Node> light = LightObjectView::CreateFloatText(&gui(), {}, "zhs-20-shaoer.fnt", "12");
    const Weak<Node> absent = LightObjectView::CreateLightObject(&gui(), "absent", {});
    run(3);
    EXPECT_TRUE(IsGone(light) && IsGone(absent));
    EXPECT_GE(TakeErrors(), 1);
}

TEST_F(Effects, AnEffectLastsItsActionAndItsEndSparesItsTwin) {
    const Weak<LightObjectView> once =
        LightObjectView::CreateLightObject(&gui(), kBeam, {}, {.camp = eCampType::Enemy, .scale = 2});
    const Weak<LightObjectView> kept =
        LightObjectView::CreateLightObject(&gui(), kBeam, kMiddle, {.type = ELightType::Kept});
    EXPECT_EQ(once->getScaleX(), -2);
    // Stopping 0.05 seconds short leaves a remainder that the paused second must not use up. Once
    // resumed, 0.15 seconds are enough to finish and destroy the effect.
    run(once->getLightEffect()->GetRunningSequenceTime("Animation1") - 0.05F);
    once->PauseAni(true);
    run(1);
    ASSERT_FALSE(IsGone(once));
    once->PauseAni(false);
    run(0.15F);
    EXPECT_FALSE(once);
    EXPECT_TRUE(kept->getLightEffect()->Play("Animation1"));
    run(5);
    render();
    EXPECT_FALSE(IsGone(kept));
}

TEST_F(Effects, ProjectilesPointWhereTheyFly) {
    using enum eCampType;
    const std::pair<eCampType, Vec2> shots[] = {{Own, {300, 300}},    {Own, {0, 300}},   {Own, {0, -300}},
                                                {Enemy, {-300, 300}}, {Enemy, {0, 300}}, {Enemy, {0, -300}}};
    for (const auto& [camp, way] : shots) {
        const Node* shot =
            LightObjectView::CreateMoveLightObject(&gui(), kBeam, kMiddle, kMiddle + way, {.camp = camp, .seconds = 1});
        // Taking the node's own x axis into world space gives the direction it faces, whatever mix
        // of rotation and mirroring produced it.
        const Vec2 nose = shot->toWorld({1, 0}) - shot->toWorld({0, 0});
        EXPECT_LT((nose - way / way.length()).length(), 0.01F) << way.x << ", " << way.y;
    }
    EXPECT_EQ(LightObjectView::CreateMoveLightObject(&gui(), kBeam, kMiddle, kMiddle, {})->getRotation(), 0);
}

TEST_F(Effects, ABeamSpansItsEndsAndLowerEffectsComeInFront) {
    const Weak<LightObjectView> beam =
        LightObjectView::CreateMoveLightObject(&gui(), kBeam, {100, 50}, {400, 50}, {.type = ELightType::Beam});
    EXPECT_EQ(beam->getPosition(), (Vec2{250, 50}));
    EXPECT_FLOAT_EQ(beam->getScaleX() * beam->getLightEffect()->GetSkeleteSize().width, 300);

    std::vector<Node*> backToFront;
    // A lower y stands in front. At equal y the effect at x 10, made last, is in front of the one
    // at x 900.
    for (const Vec2 at : {Vec2{0, 101}, Vec2{900, 100}, Vec2{10, 100}})
        backToFront.push_back(
            LightObjectView::CreateLightObject(&gui(), kBeam, at, {.type = ELightType::DepthSorted, .seconds = 9}));
    run(1.05F);
    EXPECT_LT(backToFront[0]->getZOrder(), backToFront[1]->getZOrder());
    EXPECT_LT(backToFront[1]->getZOrder(), backToFront[2]->getZOrder());
    EXPECT_FALSE(IsGone(beam));
    run(0.1F);
    EXPECT_TRUE(IsGone(beam));
}

}  // namespace
