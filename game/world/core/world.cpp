/*
 * Runs a level's world in fixed steps, with advance turning frame-clock time into ticks. Each tick
 * moves world time on, refreshes the message lines, runs the first think, applies queued removals,
 * runs the second think, tests the win and lose triggers and steps dialogue. The per-step caches
 * are emptied last. Removal is deferred to a queue and then informs the index, controller,
 * dialogue, triggers and every other actor before the owned actor is deleted.
 */
#include "game/world/core/world.h"

#include <algorithm>

#include "game/world/core/body.h"
#include "game/world/levels/trigger_interface.h"

const char* levelStateName(LevelState state) {
    switch (state) {
    case LevelState::Playing: return "Playing";
    case LevelState::Cutscene: return "Cutscene";
    case LevelState::Completed: return "Completed";
    case LevelState::CutsceneCompleted: return "CutsceneCompleted";
    case LevelState::Failed: return "Failed";
    case LevelState::Cancelled: return "Cancelled";
    }
    return "?";
}

World::~World() { deleteActorsQuietly(); }

Actor* World::addActor(std::unique_ptr<Actor> actor) {
    actors.push_back(std::move(actor));
    return actors.back().get();
}

void World::removeActor(Actor* actor) { pendingRemovals.push_back(actor); }

void World::advance() {
    const double now = frameClock->now();
    // The first advance after construction or reset only records the clock. Later calls cap the
    // scaled elapsed time at maxStepsPerFrame steps: 0.05 s at 1.35 adds 0.0675 s, within the
    // 0.133 s cap for 1/60 s steps.
    if (started) accumulator += std::min(maxStepsPerFrame * step, (now - lastClock) * speedFactor);
    lastClock = now;
    started = 1;
    // The factor lets an accumulator a hair below one step still run it.
    while (accumulator >= step * 0.999999999) {
        tick();
        simulatedTime += step;
        // From 0.0675 s, four steps run and about 0.0008 s carries over. A remainder just under
        // one step is run by the tolerance and then zeroed instead of going negative.
        accumulator = accumulator > step ? accumulator - step : 0.0;
    }
}

// At the defaults this is 1/60 s. A larger timeScale makes each step advance less world time.
float World::stepDuration() const { return 1.0f / (ticksPerSecond * timeScale); }

void World::tick() {
    time += stepDuration();
    updateMessageLines();
    thinkPass();
    // Removals run between the passes, so actors queued for removal during the first think are
    // gone before the second think and the win and lose test.
    processRemovals();
    think2Pass();
    testWinLose();
    dialogue.step();
    triggerStates.clear();
    events.clear();
    effects.expire(time);
}

void World::updateMessageLines() {
    if (!messageLines) return;
    messageLines->clear();
    // The lines are cleared every step and refilled only while the message is unexpired, so an
    // expired message vanishes on the next step.
    if (messageExpiry > time) messageLines->setText(messageText);
}

// Actors added while thinking are not visited until the next step; the list is
// read afresh at each index because thinking may grow it.
void World::thinkPass() {
    const std::size_t count = actors.size();
    for (std::size_t i = 0; i < count; ++i) {
        Actor& actor = *actors[i];
        // A nextThink of -1 means the actor never thinks again, and returning -1 from think sets
        // that.
        if (actor.nextThink == -1.0f || time < actor.nextThink) continue;
        const float delay = actor.think();
        actor.nextThink = delay == -1.0f ? -1.0f : time + delay;
    }
}

// Unlike the first pass, actors added here are visited in the same pass.
void World::think2Pass() {
    for (std::size_t i = 0; i < actors.size(); ++i) {
        Actor& actor = *actors[i];
        // Here the actor runs only once time is strictly past nextThink2, whereas the first pass
        // also runs at equality.
        if (actor.nextThink2 == -1.0f || !(time > actor.nextThink2)) continue;
        const float delay = actor.think2();
        actor.nextThink2 = delay == -1.0f ? -1.0f : time + delay;
    }
}

// Removals queued while a batch is processed (from onRemoved or onActorRemoved)
// form the next batch of the same call.
void World::processRemovals() {
    while (!pendingRemovals.empty()) {
        // The moved-from queue is cleared so that it is surely empty before this batch's
        // notifications queue more.
        std::vector<Actor*> batch = std::move(pendingRemovals);
        pendingRemovals.clear();
        for (auto queued = batch.begin(); queued != batch.end(); ++queued) {
            Actor* removed = *queued;
            const auto it = std::find_if(actors.begin(), actors.end(),
                                         [&](const std::unique_ptr<Actor>& a) { return a.get() == removed; });
            // A request for an actor not in the list, such as one already removed in this call, is
            // skipped.
            if (it == actors.end()) continue;
            removeNow(std::size_t(it - actors.begin()));
            // An actor born later in this call may get the deleted one's address, so
            // no request still waiting may name it.
            std::replace(queued + 1, batch.end(), removed, static_cast<Actor*>(nullptr));
            // Requests for the same actor that were queued during this batch are dropped as well.
            std::erase(pendingRemovals, removed);
        }
    }
}

void World::removeNow(std::size_t index) {
    Actor* removed = actors[index].get();
    // Leaving the index first keeps later queries from returning the dying actor's body.
    spatialIndex.remove(removed->body());
    removed->onRemoved();
    if (controller.controlled && controller.controlled == removed->controllable()) controller.setControlled(nullptr);
    dialogue.onActorRemoved(removed);
    if (TriggerInterface* t = removed->trigger()) {
        // Both trigger pointers are dropped so that testWinLose never evaluates a deleted trigger.
        if (t == winTrigger) winTrigger = nullptr;
        if (t == loseTrigger) loseTrigger = nullptr;
    }
    // onActorRemoved may add actors, so the list is re-read at every index.
    for (std::size_t i = 0; i < actors.size(); ++i)
        if (actors[i].get() != removed) actors[i]->onActorRemoved(removed);
    const auto it = std::find_if(actors.begin(), actors.end(),
                                 [&](const std::unique_ptr<Actor>& a) { return a.get() == removed; });
    // Erasing the owning pointer deletes the actor, last of all, after every notification has seen
    // it.
    actors.erase(it);
}

void World::setState(LevelState newState) {
    state = newState;
    // Completed sets won, but no other state clears it. stateTime uses the frame clock, not world
    // time.
    if (newState == LevelState::Completed) won = 1;
    stateTime = static_cast<float>(frameClock->now());
}

void World::showMessage(std::string_view text, float seconds) {
    messageText = text;
    messageExpiry = time + seconds;
}

// The post-increment means the first call for a subject sees 0 and returns true, and later calls
// return false. at throws std::out_of_range for a subject of 5 or more.
bool World::firstTime(std::uint8_t subject) { return firstTimeCounts.at(subject)++ == 0; }

void World::drawActors(SpriteSet& sprites) {
    for (const auto& actor : actors) actor->draw(sprites);
}

void World::deleteActorsQuietly() {
    while (!actors.empty()) actors.pop_back();
}

void World::reset() {
    // Control and dialogue are released before the actors they may point at are deleted.
    controller.setControlled(nullptr);
    dialogue.stop();
    if (messageLines) messageLines->clear();
    messageText.clear();
    messageExpiry = 0.0f;
    vehicleHintShown = 0;
    soldiersAtStart = 0;
    won = 0;
    started = 0;
    accumulator = 0.0;
    cameraHold = 0;
    cameraHoldPoint = {};
    state = LevelState::Playing;
    stateTime = static_cast<float>(frameClock->now());
    if (gameVoices) gameVoices->stopAllVoices();
    // Queued removals are dropped before deletion, so none can name a deleted actor.
    pendingRemovals.clear();
    deleteActorsQuietly();
    spatialIndex.clear();
    effects.clear();
    events.clear();
    firstTimeCounts.fill(0);
    triggerStates.clear();
    soldiers.clear();
    winTrigger = nullptr;
    loseTrigger = nullptr;
}

void World::findWinLoseTriggers() {
    winTrigger = nullptr;
    loseTrigger = nullptr;
    for (const auto& actor : actors) {
        TriggerInterface* t = actor->trigger();
        if (!t) continue;
        if (!winTrigger && t->levelType() == LevelObjectType::TriggerWin) winTrigger = t;
        if (!loseTrigger && t->levelType() == LevelObjectType::TriggerLose) loseTrigger = t;
    }
}

void World::testWinLose() {
    if (state != LevelState::Playing) return;
    // The win trigger is tested first, so if both triggers hold in one step the level is
    // completed. The fields set here match what setState(Completed) would set.
    if (triggerStates.evaluate(winTrigger)) {
        state = LevelState::Completed;
        won = 1;
        stateTime = static_cast<float>(frameClock->now());
    } else if (triggerStates.evaluate(loseTrigger)) {
        state = LevelState::Failed;
        stateTime = static_cast<float>(frameClock->now());
    }
}
