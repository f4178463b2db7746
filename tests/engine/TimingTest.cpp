#include "engine/Time/Timers.h"
#include "support/Harness.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::GameObject;
using engine::TweenOptions;
using engine::Vec2;

TEST(Tweens, EasesEndExactlyOnTheirTarget) {
    for (Ease ease : {Ease::OutExpo, Ease::OutCirc, Ease::Linear}) {
        EXPECT_EQ(engine::ApplyEase(ease, 0), 0.f);
        EXPECT_EQ(engine::ApplyEase(ease, 1), 1.f);
    }
    EXPECT_NEAR(engine::ApplyEase(Ease::OutExpo, 0.5f), 1 - std::pow(2.f, -5.f), 1e-6);
    EXPECT_NEAR(engine::ApplyEase(Ease::OutCirc, 0.5f), std::sqrt(0.75f), 1e-6);
    EXPECT_NEAR(engine::ApplyEase(Ease::Linear, 0.25f), 0.25f, 1e-6);
}

struct TweenFixture : ::testing::Test {
    testsupport::Harness h{1000, 1000};
    GameObject& cell = h.Scene().Root().AddChild(std::make_unique<GameObject>("Cell"));
    engine::Tweens& tweens = h.Engine().GetTweens();
};

TEST_F(TweenFixture, DelayStartCallbackAndFromValueTakenAtTheStart) {
    cell.SetLocalScale({0, 0, 0});
    int starts = 0;
    tweens.ScaleTo(cell, {1, 1}, {.time = 0.5f, .delay = 0.2f, .onStart = [&] { ++starts; }});
    cell.SetLocalScale({0.5f, 0.5f, 0}); // changed after the tween was made, before it starts
    h.Advance(192);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(cell.GetLocalScale().x, 0.5f);
    h.Advance(16); // 208 ms
    EXPECT_EQ(starts, 1);
    h.Advance(500);
    EXPECT_EQ(cell.GetLocalScale(), (engine::Vec3{1, 1, 0})); // z kept
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenFixture, AZeroTimeTweenWinsOverAValueSetRightAfterIt) {
    tweens.ScaleTo(cell, {0, 0}, {.time = 0});
    cell.SetLocalScale({1, 1, 1});
    tweens.ScaleTo(cell, {1, 1}, {.time = 0.25f, .delay = 0.25f, .ease = Ease::OutCirc});
    h.Frame(1);
    EXPECT_EQ(cell.GetLocalScale().x, 0.f);
    h.Advance(600);
    EXPECT_EQ(cell.GetLocalScale().x, 1.f);
}

TEST_F(TweenFixture, APulseMadeOfTwoTweensEndsAtOne) {
    // Made together, they must not cancel each other; the second starts from where the first got.
    tweens.ScaleTo(cell, {1.3f, 1.3f}, {.time = 0.2f, .ease = Ease::OutCirc});
    tweens.ScaleTo(cell, {1, 1}, {.time = 0.2f, .delay = 0.2f, .ease = Ease::OutCirc});
    h.Advance(100);
    EXPECT_GT(cell.GetLocalScale().x, 1.2f);
    h.Advance(400);
    EXPECT_EQ(cell.GetLocalScale().x, 1.f);
}

TEST_F(TweenFixture, StartingStopsARunningTweenOfTheSameKindOnly) {
    cell.SetSize({10, 10});
    cell.SetPosition({0, 0});
    tweens.MoveTo(cell, {100, 0}, {.time = 1, .ease = Ease::Linear});
    tweens.ScaleTo(cell, {2, 2}, {.time = 1, .ease = Ease::Linear});
    tweens.MoveTo(cell, {0, 500}, {.time = 0.5f, .delay = 0.5f, .ease = Ease::Linear});
    h.Advance(496);
    EXPECT_NEAR(cell.GetPosition().x, 49.6f, 0.01); // the first move runs during the second's delay
    h.Advance(112);
    EXPECT_LT(cell.GetPosition().x, 49.6f); // then yields: x heads back to 0
    h.Advance(1000);
    EXPECT_EQ(cell.GetPosition(), (Vec2{0, 500}));
    EXPECT_EQ(cell.GetLocalScale().x, 2.f); // the scale ran on
}

TEST_F(TweenFixture, MoveByIsRelativeToWhereTheObjectIsWhenItStarts) {
    cell.SetPosition({10, 10});
    tweens.MoveBy(cell, {0, 1000}, {.time = 1, .delay = 0.1f});
    cell.SetPosition({20, 20});
    h.Advance(1200);
    EXPECT_EQ(cell.GetPosition(), (Vec2{20, 1020}));
}

TEST_F(TweenFixture, TweensOfADestroyedObjectVanishWithoutCallbacks) {
    int starts = 0;
    tweens.ScaleTo(cell, {0, 0}, {.time = 0.5f, .delay = 1.0f, .onStart = [&] { ++starts; }});
    h.Advance(100);
    cell.Destroy();
    h.Advance(2000);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(tweens.Count(), 0u);
}

// ---- Timed tasks ----

engine::Task Sequence(engine::Timers& timers, std::vector<std::string>& trace, std::string name, int first,
                      int second) {
    trace.push_back(name + " begins");
    co_await timers.WaitFor(first);
    trace.push_back(name + " after " + std::to_string(first));
    co_await timers.WaitFor(second);
    trace.push_back(name + " ends");
}

TEST(Timers, ZeroGoesOnWithinTheSameCall) {
    testsupport::Harness h;
    std::vector<std::string> trace;
    Sequence(h.Engine().GetTimers(), trace, "a", 0, 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"a begins", "a after 0", "a ends"}));
}

TEST(Timers, SequencesOverlapAndResumeOnceTheirTimeHasPassed) {
    testsupport::Harness h;
    std::vector<std::string> trace;
    auto& timers = h.Engine().GetTimers();
    Sequence(timers, trace, "a", 1500, 0);
    h.Advance(16);
    Sequence(timers, trace, "b", 500, 500);
    h.Advance(500);
    EXPECT_EQ(trace.back(), "b after 500");
    h.Advance(484);
    EXPECT_EQ(trace.back(), "b after 500");
    h.Advance(16);
    EXPECT_EQ(trace.back(), "b ends");
    h.Advance(483);
    EXPECT_EQ(trace.back(), "b ends");
    h.Advance(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"a begins", "b begins", "b after 500", "b ends",
                                               "a after 1500", "a ends"}));
}

TEST(Timers, DueTogetherTheyRunByDueTimeThenInOrder) {
    testsupport::Harness h;
    auto& timers = h.Engine().GetTimers();
    std::vector<int> order;
    timers.After(300, [&] { order.push_back(3); });
    timers.After(100, [&] { order.push_back(1); });
    timers.After(100, [&] { order.push_back(2); });
    h.Frame(1000);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

} // namespace
