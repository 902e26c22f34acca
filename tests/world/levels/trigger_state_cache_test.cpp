/*
 * Checks TriggerStateCache, which evaluates a trigger's state at most once until clear() and hands
 * every later reader the stored value. A trigger's entry already exists as false while its own
 * state() runs, so wiring that loops back reads false where the loop closes. Null counts as off
 * and leaves no entry.
 */
#include "game/world/levels/trigger_interface.h"
#include "game/world/levels/trigger_state_cache.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A trigger whose condition is a function, counting how often it runs.
class FakeTrigger : public TriggerInterface {
public:
    // Defaults to on. Tests replace it, often with lambdas that query the cache themselves to
    // build wiring between triggers.
    std::function<bool()> condition = [] { return true; };
    int evaluations = 0;

    bool state() override {
        ++evaluations;
        return condition();
    }
    std::string description() override { return {}; }
    bool isObjective() override { return false; }
    LevelObjectType levelType() const override { return LevelObjectType::TriggerSwitch; }
};

}  // namespace

TEST(TriggerStateCache, NullIsOffAndAddsNothing) {
    TriggerStateCache cache;
    EXPECT_FALSE(cache.evaluate(nullptr));
    EXPECT_TRUE(cache.empty());
}

TEST(TriggerStateCache, OneEvaluationPerStep) {
    TriggerStateCache cache;
    FakeTrigger t;
    bool on = false;
    t.condition = [&] { return on; };
    EXPECT_FALSE(cache.evaluate(&t));
    on = true;
    EXPECT_FALSE(cache.evaluate(&t)) << "later readers of the step see the first value";
    EXPECT_EQ(t.evaluations, 1);
    cache.clear();
    EXPECT_TRUE(cache.evaluate(&t));
    EXPECT_EQ(t.evaluations, 2);
}

TEST(TriggerStateCache, CycleReadsFalseWhereItCloses) {
    TriggerStateCache cache;
    FakeTrigger a, b;
    a.condition = [&] { return !cache.evaluate(&b); };
    b.condition = [&] { return !cache.evaluate(&a); };
    // a asks b, b finds a's entry still false and is on, so a is off.
    EXPECT_FALSE(cache.evaluate(&a));
    EXPECT_TRUE(cache.evaluate(&b));
    EXPECT_EQ(a.evaluations, 1);
    EXPECT_EQ(b.evaluations, 1);
}

TEST(TriggerStateCache, NegationOfItselfIsOn) {
    TriggerStateCache cache;
    FakeTrigger self;
    // self finds its own entry still false and negates it to true, and that true is what stays
    // stored.
    self.condition = [&] { return !cache.evaluate(&self); };
    EXPECT_TRUE(cache.evaluate(&self));
    EXPECT_TRUE(cache.evaluate(&self));
    EXPECT_EQ(self.evaluations, 1);
}

TEST(TriggerStateCache, SurvivesGrowthDuringEvaluation) {
    TriggerStateCache cache;
    std::vector<FakeTrigger> inner(100);
    FakeTrigger outer;
    // Adding 100 entries while outer is mid-evaluation grows the cache. Outer's result must still
    // land in its own entry, as the second lookup without a rerun shows.
    outer.condition = [&] {
        for (FakeTrigger& t : inner) cache.evaluate(&t);
        return true;
    };
    EXPECT_TRUE(cache.evaluate(&outer));
    EXPECT_TRUE(cache.evaluate(&outer));
    EXPECT_EQ(outer.evaluations, 1);
}
