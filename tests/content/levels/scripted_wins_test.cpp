// Levels 33 to 39 played through the world: the wins that ask for more than saucers
// and dead enemies (a run-over count, an air strike, a time limit, a finale, a hut,
// mines), the losses of their own, and the mechanics their scripts set going.
#include "tests/support/actors/level_play.h"
#include "tests/support/world/test_actor.h"

#include "game/actors/explosions/air_strike.h"
#include "game/actors/level_objects/bulb.h"
#include "game/actors/level_objects/pickup.h"
#include "game/actors/squad/recruit_impostor.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/vehicle.h"
#include "tests/support/world/stand_ins.h"

#include <gtest/gtest.h>

namespace {

// Seconds from `from` to the end of the level: more than the delay, and within the
// steps the level's triggers take to see it.
void expectWonAfter(LevelPlay& play, float from, float delay, float slack) {
    ASSERT_TRUE(play.runToEnd(delay + slack + 0.5f));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_GT(play.world.time - from, delay);
    EXPECT_LE(play.world.time - from, delay + slack);
}

bool shows(const LevelPlay& play, std::uint32_t pickup) {
    const auto* p = play.placed<Pickup>(pickup);
    return p && p->active;
}

}  // namespace

// --- grass-on-a-gravel-road ---

namespace {

constexpr std::uint32_t gravelCar = 219;
constexpr Vec2 firstStrip{368, 1780}, secondStrip{368, 1630};

// The squad crosses both strips north of its start and gets into the car.
Vehicle& crossTheStripsAndBoard(LevelPlay& play) {
    play.put(*play.player(), firstStrip);
    play.step();
    play.put(*play.player(), secondStrip);
    play.step();
    auto& car = *play.placed<Vehicle>(gravelCar);
    EXPECT_TRUE(play.board(car));
    return car;
}

// A driver who never misses: the car races round an open rectangle of the field
// (the first corner lies ahead of it, so it sets off forwards), and whenever it is
// fast enough to run a unit over, the nearest brain flies into its way.
bool runOverUntil(LevelPlay& play, float seconds, const std::function<bool()>& done) {
    const std::vector<Vec2> corners = {{1000, 1120}, {1600, 1120}, {1600, 650}, {900, 650}, {900, 1120}};
    std::size_t next = 0;
    return play.runUntil(seconds, [&] {
        const auto* car = play.placed<Vehicle>(gravelCar);
        if (!car || done()) return true;
        if (length(corners[next] - car->position()) < 100.0f) next = next % (corners.size() - 1) + 1;
        play.world.controller.moveTo(corners[next]);
        if (car->speed <= car->params.runOverMinSpeed) return false;
        const Vec2 way = corners[next] - car->position();
        const Vec2 ahead = car->position() + way * (30.0f / length(way));
        Actor* nearest = nullptr;
        for (const auto& actor : play.world.actors)
            if (actor->kind() == ActorKind::Brain && actor->health()->value() > 0.0f &&
                (!nearest || length(actor->body()->position() - ahead) < length(nearest->body()->position() - ahead)))
                nearest = actor.get();
        if (nearest) nearest->body()->setPosition(ahead);
        return false;
    });
}

}  // namespace

TEST(GravelRoad, RunningOverAHundredBrainsLetsTheSaucersAndTheLastEnemiesWin) {
    LevelPlay play(33);
    crossTheStripsAndBoard(play);
    EXPECT_GE(play.sceneStart("runover"), 0.0f);
    EXPECT_TRUE(runOverUntil(play, 300.0f, [&] { return play.sceneStart("nowsaucers") >= 0.0f; }));
    const auto* car = play.placed<Vehicle>(gravelCar);
    ASSERT_NE(car, nullptr) << "the car was lost at " << play.world.time;
    EXPECT_GE(car->runOverCount, 100);
    EXPECT_EQ(play.world.state, LevelState::Playing);
    // Now the saucers may go: losing them no longer loses the level.
    play.destroySaucers({197, 196});
    EXPECT_EQ(play.world.state, LevelState::Playing);
    play.shootEnemies();
    expectWonAfter(play, play.world.time, 2.0f, 0.5f + 2.0f * play.world.stepDuration());
}

TEST(GravelRoad, IsLostWhenBothSaucersGoBeforeTheRunOvers) {
    LevelPlay play(33);
    play.destroySaucers({197});
    EXPECT_EQ(play.world.state, LevelState::Playing) << "one saucer only stops its generator";
    play.destroySaucers({196});
    play.step();
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

TEST(GravelRoad, IsLostWhenTheCarGoesBeforeTheRunOvers) {
    LevelPlay play(33);
    play.hit(*play.placed(gravelCar));
    ASSERT_TRUE(play.runToEnd(1.0f));
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

TEST(GravelRoad, TheSecondStripReleasesTheBrainsFiveSecondsLater) {
    LevelPlay play(33);
    play.run(20.0f);
    EXPECT_EQ(play.count(ActorKind::Brain), 0u);
    crossTheStripsAndBoard(play);
    const float crossed = play.world.time;
    ASSERT_TRUE(play.runUntil(8.0f, [&] { return play.count(ActorKind::Brain) > 0; }));
    EXPECT_GT(play.world.time - crossed, 5.0f);
    EXPECT_LT(play.world.time - crossed, 6.5f);
}

// --- grass-pit-stop-boys ---

TEST(PitStopBoys, FourLampsAndTheCoverCallTheAirStrikeThatWins) {
    LevelPlay play(34);
    Soldier& runner = *play.player();
    const std::vector<std::pair<std::uint32_t, Vec2>> lamps = {
        {271, {80, 80}}, {272, {1040, 128}}, {273, {1296, 416}}, {274, {1776, 96}}};
    for (const auto& [bulb, area] : lamps) {
        EXPECT_FALSE(play.placed<Bulb>(bulb)->lit());
        play.put(runner, area);
        play.run(0.1f);
        EXPECT_TRUE(play.placed<Bulb>(bulb)->lit()) << "bulb " << bulb;
    }
    EXPECT_GE(play.sceneStart("gohide"), 0.0f);
    play.put(runner, {1900, 1000});
    play.step();
    const float inCover = play.world.time;
    EXPECT_GE(play.sceneStart("smooth"), 0.0f);
    auto& strike = *play.placed<AirStrike>(277);
    ASSERT_TRUE(play.runUntil(7.0f, [&] { return strike.startTime() > 0.0f; }));
    EXPECT_GT(strike.startTime() - inCover, 6.0f);
    EXPECT_EQ(strike.planes().size(), 2u);
    // Each bomb goes off 3 s after the sweep passed its mark, and its blast hurts the
    // saucer beside it a fifth to a third of a second later.
    const float start = strike.startTime();
    const std::vector<std::pair<std::uint32_t, float>> saucers = {
        {213, 2.33f}, {214, 5.47f}, {215, 7.89f}, {216, 10.85f}};
    for (const auto& [saucer, drop] : saucers) {
        ASSERT_TRUE(play.runUntil(15.0f, [&] { return !play.placed(saucer) || play.healthOf(saucer) <= 0.0f; }))
            << "saucer " << saucer;
        EXPECT_GT(play.world.time - start, drop + 3.2f) << "saucer " << saucer;
        EXPECT_LT(play.world.time - start, drop + 3.35f + 2.0f * play.world.stepDuration()) << "saucer " << saucer;
    }
    expectWonAfter(play, play.world.time, 2.0f, 3.0f * play.world.stepDuration());
    EXPECT_GT(play.living(ActorKind::Soldier), 0u);
}

TEST(PitStopBoys, TheSaucerRemarksWaitForTheirAreas) {
    LevelPlay play(34);
    Soldier& runner = *play.player();
    play.put(runner, {574, 434});
    play.step();
    EXPECT_GE(play.sceneStart("noparking"), 0.0f);
    play.put(runner, {1385, 738});
    play.run(1.9f);
    EXPECT_LT(play.sceneStart("ssh"), 0.0f);
    play.run(0.2f);
    EXPECT_GE(play.sceneStart("ssh"), 0.0f) << "after more than 2 s in the area";
}

// --- the sky of 34, 35 and 37 ---

TEST(Skies, TheRainbowStandsAndTheCloudsDriftWithTheirWind) {
    EXPECT_EQ(LevelPlay(34).count(ActorKind::Rainbow), 1u);
    for (const auto& [level, cloud, speed] : {std::tuple{35u, 251u, 5.0f}, std::tuple{37u, 418u, 50.0f}}) {
        LevelPlay play(level);
        const Vec2 start = play.positionOf(cloud);
        play.run(4.0f);
        EXPECT_NEAR(play.positionOf(cloud).x - start.x, 4.0f * speed, 0.5f * speed) << "level " << level;
        EXPECT_EQ(play.positionOf(cloud).y, start.y) << "level " << level;
    }
}

// --- grass-positive-contact ---

TEST(PositiveContact, TheStripBringsThemOnAndTheSouthernAlienIsWelcomed) {
    LevelPlay play(35);
    play.put(*play.player(), {600, 640});
    play.step();
    EXPECT_GE(play.sceneStart("in-bring"), 0.0f);
    play.hit(*play.placed(253));
    const float killed = play.world.time;
    ASSERT_TRUE(play.runUntil(2.0f, [&] { return play.sceneStart("welcome") >= 0.0f; }));
    EXPECT_GT(play.sceneStart("welcome") - killed, 0.75f);
    EXPECT_LE(play.sceneStart("welcome") - killed, 0.75f + 2.0f * play.world.stepDuration());
}

// With Alien 253 the last to die, "welcome" starts within the win's delay and is
// still playing when the level is won.
TEST(PositiveContact, TheWelcomeOfTheLastAlienPlaysIntoTheWin) {
    LevelPlay play(35);
    for (const auto& actor : play.world.actors)
        if (actor->kind() == ActorKind::Alien && actor.get() != play.placed(253)) play.hit(*actor);
    play.run(1.0f);
    play.hit(*play.placed(253));
    ASSERT_TRUE(play.runToEnd(3.0f));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    const float welcome = play.sceneStart("welcome");
    ASSERT_GE(welcome, 0.0f);
    EXPECT_LT(play.world.time - welcome, 3.0f);
    EXPECT_NE(play.placed(208), nullptr);
}

// --- grass-stayin'-alive ---

namespace {

// Shoots every enemy as soon as it appears, for the given time.
void holdThePen(LevelPlay& play, float seconds) {
    const float end = play.world.time + seconds;
    while (play.world.time < end && play.world.state == LevelState::Playing) {
        play.shootEnemies();
        play.step();
    }
}

}  // namespace

TEST(StayinAlive, LastingTheTimeLimitWithThreeSheepWins) {
    LevelPlay play(36);
    play.run(15.0f);
    EXPECT_EQ(play.living(ActorKind::Sheep), 4u) << "sheep 368 walks into the north beam";
    EXPECT_TRUE(!play.placed(368) || play.healthOf(368) <= 0.0f);
    holdThePen(play, 14.5f);
    EXPECT_EQ(play.sceneStart("resisthere"), -1.0f);
    holdThePen(play, 3.0f);
    EXPECT_GT(play.sceneStart("resisthere"), 30.0f);
    EXPECT_FALSE(shows(play, 304));
    holdThePen(play, 60.0f);
    EXPECT_TRUE(shows(play, 304)) << "the second badge shows 60 s after the Brains begin";
    holdThePen(play, 170.0f);
    ASSERT_TRUE(play.runToEnd(10.0f)) << "the last brains are left to the win";
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_GT(play.world.time, 270.0f);
    EXPECT_LT(play.world.time, 270.6f);
    const std::size_t brainsAtWin = play.living(ActorKind::Brain);
    EXPECT_GT(brainsAtWin, 0u);
    play.run(1.2f);
    EXPECT_EQ(play.placed(361), nullptr) << "the win's kill-all has acted";
    EXPECT_LT(play.living(ActorKind::Brain), brainsAtWin) << "the win kills what is left";
}

// The squad's death latches the loss 3 s ahead; a time limit that runs out first,
// with the sheep alive, still wins, since the win is tested first.
TEST(StayinAlive, ASquadThatDiesJustBeforeTheEndStillWins) {
    LevelPlay play(36);
    holdThePen(play, 268.5f);
    ASSERT_EQ(play.world.state, LevelState::Playing);
    play.killSquad();
    ASSERT_TRUE(play.runToEnd(3.5f));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    EXPECT_EQ(play.living(ActorKind::Soldier), 0u);
}

TEST(StayinAlive, TheBrainsComeOnceTheSiegeBegins) {
    LevelPlay play(36);
    play.run(30.0f);
    EXPECT_EQ(play.count(ActorKind::Brain), 0u);
    play.run(3.0f);
    EXPECT_GE(play.count(ActorKind::Brain), 4u);
}

TEST(StayinAlive, TheBeamsKillASoldierAndAnOuterStripLosesThreeSecondsLater) {
    LevelPlay play(36);
    std::vector<Soldier*> squad = play.squad();
    ASSERT_EQ(squad.size(), 4u);
    play.put(*squad[3], {720, 1100});  // on the west beam
    play.run(0.2f);
    EXPECT_LE(squad[3]->health_.value(), 0.0f);
    EXPECT_EQ(play.world.state, LevelState::Playing);
    play.put(*squad[2], {512, 1100});  // in the west strip, outside the fence
    play.step();
    const float left = play.world.time;
    EXPECT_GE(play.sceneStart("youmuststayinside"), 0.0f);
    play.put(*squad[2], {1150, 1080});  // back inside: the loss has latched
    ASSERT_TRUE(play.runToEnd(4.0f));
    EXPECT_EQ(play.world.state, LevelState::Failed);
    EXPECT_GT(play.world.time - left, 3.0f);
}

TEST(StayinAlive, ASecondDeadSheepWarnsAndAThirdLoses) {
    LevelPlay play(36);
    play.run(12.0f);
    ASSERT_EQ(play.living(ActorKind::Sheep), 4u);
    play.hit(*play.placed(317));
    play.run(0.5f);
    EXPECT_GE(play.sceneStart("protectsheep"), 0.0f);
    EXPECT_EQ(play.world.state, LevelState::Playing);
    play.hit(*play.placed(316));
    ASSERT_TRUE(play.runToEnd(4.0f));
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

// --- grass-take-me-to-your-leader- ---

TEST(TakeMeToYourLeader, TheFinaleDestroysTheGoldenSaucerAndWinsWhateverTheSquadDoes) {
    LevelPlay play(37);
    play.hit(*play.placed(196), 0.5f);
    EXPECT_EQ(play.healthOf(196), 10.0f) << "rifles cannot harm it";
    auto& impostor373 = *play.placed<RecruitImpostor>(373);
    auto& impostor441 = *play.placed<RecruitImpostor>(441);
    play.step();
    EXPECT_TRUE(impostor441.isHidden());
    play.put(*play.player(), {858, 220});  // the gap in the field's fence
    play.step();
    EXPECT_GE(play.sceneStart("sucka"), 0.0f);
    play.put(*play.squad().front(), {2128, 300});  // the strip across the world
    ASSERT_TRUE(play.runUntil(0.2f, [&] { return play.sceneStart("finale") >= 0.0f; }));
    const float finale = play.sceneStart("finale");
    EXPECT_EQ(play.world.state, LevelState::Cutscene);
    EXPECT_EQ(play.world.controller.controlled, nullptr);
    play.run(5.8f);
    EXPECT_FALSE(impostor373.walking());
    play.run(0.4f);
    EXPECT_TRUE(impostor373.walking());
    play.killSquad();  // the finale cannot be lost
    ASSERT_TRUE(play.runUntil(30.0f, [&] { return !play.placed(196); }));
    EXPECT_TRUE(impostor441.walking());
    play.runUntil(20.0f, [&] { return !impostor441.speech().empty(); });
    EXPECT_EQ(impostor441.speech(), (std::vector<std::string>{"The party is over,", "suckers!"}));
    EXPECT_NEAR(play.world.time - finale, 30.0f, 0.1f);
    expectWonAfter(play, finale, 35.0f, 2.0f * play.world.stepDuration());
}

// The finale holds the camera on the saucer's field and keeps it there once the
// level is won.
TEST(TakeMeToYourLeader, TheFinaleKeepsTheCameraOnTheSaucer) {
    LevelPlay play(37);
    play.put(*play.player(), {2128, 300});
    ASSERT_TRUE(play.runToEnd(40.0f));
    EXPECT_EQ(play.world.state, LevelState::Completed);
    play.run(1.0f);
    EXPECT_TRUE(play.world.cameraHold);
    EXPECT_EQ(play.world.cameraHoldPoint, (Vec2{3000, 0}));
}

// --- grass-tutorial ---

namespace {

constexpr std::uint32_t tutorialHut = 199;

// The soldier walks to the first pickup and takes its grenades.
void takeTheFirstGrenades(LevelPlay& play) {
    EXPECT_TRUE(play.walkTo(play.positionOf(176), 10.0f));
    EXPECT_TRUE(play.runUntil(1.0f, [&] { return play.world.grenades == 3; }));
}

}  // namespace

TEST(Tutorial, TheGrenadesTeachThrowingAndOneOnTheHutWinsFiveSecondsLater) {
    LevelPlay play(38);
    const Vec2 hut = play.positionOf(tutorialHut);
    play.world.controller.aimAt(hut);
    play.world.controller.startFiring();
    play.run(2.0f);
    play.world.controller.stopFiring();
    EXPECT_EQ(play.healthOf(tutorialHut), 1.0f) << "bullets stay below the hut's threshold";
    takeTheFirstGrenades(play);
    const float taken = play.sceneStart("tutorial2");
    ASSERT_GE(taken, 0.0f) << "taking the pickup starts the second lesson";
    // The later pickups show one after another from 19 s after the first was taken.
    const std::vector<std::pair<std::uint32_t, float>> later = {{186, 19.0f}, {187, 19.5f}, {188, 20.0f}};
    for (const auto& [pickup, after] : later) {
        EXPECT_FALSE(shows(play, pickup));
        ASSERT_TRUE(play.runUntil(25.0f, [&] { return shows(play, pickup); }));
        EXPECT_GT(play.world.time - taken, after) << "pickup " << pickup;
        EXPECT_LE(play.world.time - taken, after + 3.0f * play.world.stepDuration()) << "pickup " << pickup;
    }
    ASSERT_TRUE(play.runUntil(4.0f, [&] { return play.sceneStart("tutorial3") >= 0.0f; }));
    EXPECT_NEAR(play.sceneStart("tutorial3") - taken, 23.0f, 2.0f * play.world.stepDuration());
    ASSERT_TRUE(play.walkTo({450, 250}, 10.0f));
    play.world.controller.aimAt(hut);
    play.world.controller.throwGrenade();
    ASSERT_TRUE(play.runUntil(4.0f, [&] { return play.healthOf(tutorialHut) <= 0.0f; }));
    expectWonAfter(play, play.world.time, 5.0f, play.world.stepDuration());
}

TEST(Tutorial, ASoldierCaughtInTheHutsExplosionLoses) {
    LevelPlay play(38);
    takeTheFirstGrenades(play);
    play.put(*play.player(), {410, 430});
    play.world.controller.aimAt(play.positionOf(tutorialHut));
    play.world.controller.throwGrenade();
    ASSERT_TRUE(play.runToEnd(4.0f));
    EXPECT_EQ(play.world.state, LevelState::Failed);
}

// Until the first grenades are taken no lesson follows, no pickup shows and the hut
// stands: the level can be neither won nor lost.
TEST(Tutorial, WithoutTheFirstGrenadesNothingFollows) {
    LevelPlay play(38);
    play.run(60.0f);
    EXPECT_EQ(play.world.state, LevelState::Playing);
    EXPECT_LT(play.sceneStart("tutorial2"), 0.0f);
    EXPECT_LT(play.sceneStart("tutorial3"), 0.0f);
    EXPECT_FALSE(shows(play, 186));
    EXPECT_EQ(play.healthOf(tutorialHut), 1.0f);
}

// The first lesson's captions run on its clock; the second lesson's caption shows
// over them while it lasts, and then they come back.
TEST(Tutorial, TheSecondLessonsCaptionShowsOverTheFirstLessons) {
    LevelPlay play(38);
    FakeLines lines;
    play.world.messageLines = &lines;
    const auto caption = [&] { return lines.lines.empty() ? std::string() : lines.lines.front(); };
    play.run(1.05f);
    EXPECT_EQ(caption(), "Hello there.");
    takeTheFirstGrenades(play);
    const float second = play.sceneStart("tutorial2");
    ASSERT_GT(second, 0.0f);
    ASSERT_LT(second, 6.0f) << "taken while the first lesson runs";
    play.run(second + 0.6f - play.world.time);
    EXPECT_EQ(caption(), "Press space to throw a grenade.");
    play.run(second + 7.9f - play.world.time);
    EXPECT_EQ(caption(), "Press space to throw a grenade.");
    play.run(0.2f);
    EXPECT_EQ(caption(), "Walk with the arrow keys, or WASD.");
}

// The hut may go before the third lesson: the win follows all the same.
TEST(Tutorial, TheHutDestroyedAtOnceStillWins) {
    LevelPlay play(38);
    takeTheFirstGrenades(play);
    ASSERT_TRUE(play.walkTo({450, 250}, 10.0f));
    play.world.controller.aimAt(play.positionOf(tutorialHut));
    play.world.controller.throwGrenade();
    ASSERT_TRUE(play.runUntil(4.0f, [&] { return play.healthOf(tutorialHut) <= 0.0f; }));
    expectWonAfter(play, play.world.time, 5.0f, play.world.stepDuration());
    EXPECT_LT(play.sceneStart("tutorial3"), 0.0f);
}

// The cloud starts on the world's right edge and drifts east at 25 units a second,
// coming back in from the west once its picture and shadow are out of the world.
TEST(Tutorial, TheCloudWrapsRoundTheField) {
    LevelPlay play(38);
    EXPECT_EQ(play.positionOf(200), (Vec2{800, -32}));
    play.run(2.0f);
    EXPECT_NEAR(play.positionOf(200).x, 850.0f, 1.0f);
    // Its reach beyond its position is large: it is gone from the east a minute later.
    EXPECT_TRUE(play.runUntil(80.0f, [&] { return play.positionOf(200).x < 0.0f; }));
}

// --- grass-walk-this-way ---

TEST(WalkThisWay, AMineBesideTheSaucerTheOtherMinesAndTheBrainsWin) {
    LevelPlay play(39);
    play.hit(*play.placed(273), 1.0f);  // shot until it goes off
    ASSERT_TRUE(play.runUntil(3.0f, [&] { return !play.placed(193); })) << "its blast reached the saucer";
    EXPECT_TRUE(play.runUntil(1.0f, [&] { return play.count(ActorKind::EnemyGenerator) == 0; }));
    play.run(1.0f);
    for (const LevelObject& object : play.level.objects)
        if (Actor* mine = object.type == LevelObjectType::Mine ? play.placed(object.id) : nullptr) play.hit(*mine, 1.0f);
    ASSERT_TRUE(play.runUntil(3.0f, [&] { return play.count(ActorKind::Mine) == 0; }));
    EXPECT_EQ(play.world.state, LevelState::Playing);
    play.shootEnemies();
    expectWonAfter(play, play.world.time, 2.0f, 0.5f + 2.0f * play.world.stepDuration());
}

TEST(WalkThisWay, TheGeneratorWaitsForFewerThanFiveBrains) {
    LevelPlay play(39);
    play.run(10.0f);
    EXPECT_EQ(play.count(ActorKind::Brain), 9u);
    for (const std::uint32_t brain : {249u, 250u, 251u, 252u, 253u}) play.hit(*play.placed(brain));
    play.run(1.0f);
    ASSERT_LE(play.count(ActorKind::Brain), 4u);
    EXPECT_TRUE(play.runUntil(6.0f, [&] { return play.count(ActorKind::Brain) >= 5; }));
}

TEST(WalkThisWay, TheDetectorFindsMinesNearTheControlledSoldierAndTheMushroomsAreGoodStuff) {
    LevelPlay play(39);
    EXPECT_EQ(play.world.mineDetector, 1);
    play.put(*play.player(), play.positionOf(286) + Vec2{0, 120});
    play.run(0.5f);
    EXPECT_FALSE(play.player()->mineDetector.current.empty());
    play.put(*play.squad().back(), {760, 1915});
    play.step();
    EXPECT_GE(play.sceneStart("goodstuff"), 0.0f);
}
