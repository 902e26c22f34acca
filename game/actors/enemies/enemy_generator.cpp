/*
 * Runs an enemy generator actor. It parses its ten text programs when it is built, resolves its
 * host, marks and trigger commands in link, and in each think steps the current program against
 * world time. execute returns either a wait or -1 for "go on", and step pairs that with
 * repeatCount_ so one command can act several times, as a spawn of several enemies does.
 * onActorRemoved clears every pointer to a removed actor, and the generator removes itself once
 * its host's health reaches 0.
 */
#include "game/actors/enemies/enemy_generator.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/random.h"
#include "game/actors/enemies/alien.h"
#include "game/actors/enemies/brain.h"
#include "game/actors/enemies/robot.h"
#include "game/actors/level_objects/mark.h"
#include "game/actors/squad/aim.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"

namespace {

// Maps an enemy level type to the actor kind that limit commands count; any other type gives None.
ActorKind kindOfType(std::int32_t type) {
    switch (LevelObjectType(type)) {
    case LevelObjectType::Alien: return ActorKind::Alien;
    case LevelObjectType::Brain: return ActorKind::Brain;
    case LevelObjectType::Robot: return ActorKind::Robot;
    default: return ActorKind::None;
    }
}

// Walks the whole actor list on each call; None counts 0, so a limit on an unknown type lets the
// program go on whenever its limit is above 0.
std::int32_t countOfKind(const World& world, ActorKind kind) {
    if (kind == ActorKind::None) return 0;
    return std::int32_t(std::count_if(world.actors.begin(), world.actors.end(),
                                      [&](const std::unique_ptr<Actor>& a) { return a->kind() == kind; }));
}

// The body is registered and the path mark handed over before the world takes ownership of the
// enemy.
template <class Enemy>
std::unique_ptr<Actor> buildOnPath(World& world, const LevelObject& object, Actor* pathMark) {
    auto enemy = std::make_unique<Enemy>(world, object);
    enemy->registerBody();
    enemy->setMark(pathMark);
    return enemy;
}

// The enemy of a spawn, its body registered and its path handed over; none for a
// type without a class.
std::unique_ptr<Actor> buildEnemy(World& world, const LevelObject& object, Actor* pathMark) {
    switch (object.type) {
    case LevelObjectType::Alien: return buildOnPath<Alien>(world, object, pathMark);
    case LevelObjectType::Brain: return buildOnPath<Brain>(world, object, pathMark);
    case LevelObjectType::Robot: return buildOnPath<Robot>(world, object, pathMark);
    default: return nullptr;
    }
}

}  // namespace

// Ids are only stored here and are resolved to actors in link; program k is read from the text
// property FirstProgram + k.
EnemyGenerator::EnemyGenerator(World& world, const LevelObject& object)
    : world_(&world),
      hostId_(object.intProperty(PropertyKey::Host)),
      pathMarkId_(object.intProperty(PropertyKey::GeneratorPathMark)),
      spawnMarkId_(object.intProperty(PropertyKey::SpawnMark)) {
    for (std::int32_t k = 0; k < programCount; ++k)
        programs_[std::size_t(k)] = parseGeneratorProgram(object.textProperty(PropertyKey::FirstProgram + k));
}

// Parses each program again only to collect its rejected statements, giving one message per
// statement, e.g. "enemy generator 5, program 2 skips the command "spwn Alien 3"".
std::vector<std::string> unparsedGeneratorCommands(const LevelObject& object) {
    std::vector<std::string> lines;
    for (std::int32_t k = 0; k < EnemyGenerator::programCount; ++k) {
        std::vector<std::string_view> rejected;
        parseGeneratorProgram(object.textProperty(PropertyKey::FirstProgram + k), &rejected);
        for (std::string_view statement : rejected)
            lines.push_back(
                fmt::format("enemy generator {}, program {} skips the command \"{}\"", object.id, k, statement));
    }
    return lines;
}

std::unique_ptr<Actor> createEnemyGenerator(World& world, const LevelObject& object) {
    return std::make_unique<EnemyGenerator>(world, object);
}

// Returns the shared nullHealth() object, so the generator has no health of its own.
Health* EnemyGenerator::health() { return &nullHealth(); }

Body* EnemyGenerator::body() { return host_ ? host_->body() : nullptr; }

// Runs after all actors exist. A trigger command whose id finds no actor, or finds one without a
// trigger, keeps a null trigger and then waits forever.
void EnemyGenerator::link(const ActorIdMap& ids) {
    host_ = ids.find(hostId_);
    pathMark_ = markWithId(ids, pathMarkId_);
    spawnMark_ = markWithId(ids, spawnMarkId_);
    for (GeneratorProgram& program : programs_)
        for (GeneratorCommand& command : program)
            if (command.op == GeneratorOp::Trigger) {
                Actor* found = ids.find(command.triggerId);
                command.trigger = found ? found->trigger() : nullptr;
            }
}

// Trigger commands that pointed at the removed actor's trigger become null and from then on wait
// forever.
void EnemyGenerator::onActorRemoved(Actor* removed) {
    if (removed == host_) host_ = nullptr;
    if (removed == pathMark_) pathMark_ = nullptr;
    if (removed == spawnMark_) spawnMark_ = nullptr;
    TriggerInterface* trigger = removed->trigger();
    if (!trigger) return;
    for (GeneratorProgram& program : programs_)
        for (GeneratorCommand& command : program)
            if (command.trigger == trigger) command.trigger = nullptr;
}

// A host that has no health object keeps the generator running.
float EnemyGenerator::think() {
    if (!host_) return -1.0f;
    if (const Health* health = host_->health(); health && health->value() <= 0.0f) {
        // Without its host it has no body either, so its removal leaves the host's
        // body in the index (a wreck that stays keeps blocking).
        host_ = nullptr;
        world_->removeActor(this);
        return -1.0f;
    }
    step();
    return 0.0f;
}

// Runs commands until one asks to wait, the program ends, or 64 commands have run. A wait sets
// nextTime_ and counts a repeat, so the same command runs again later with a higher repeat; -1
// moves to the next command and resets the repeat, unless a run command has just started a new
// program, whose first command must not be skipped.
void EnemyGenerator::step() {
    const float now = world_->time;
    for (std::int32_t executed = 0; executed < maxCommandsPerStep; ++executed) {
        // The strict > makes a wait of 0 end the step. An index outside 0 to 9, as a run command
        // can set, stops the generator just as -1 does.
        if (currentProgram_ < 0 || currentProgram_ >= programCount || !(now > nextTime_)) return;
        GeneratorProgram& program = programs_[std::size_t(currentProgram_)];
        // Running past the last command ends the generator for good; a program repeats only when a
        // run command names it again.
        if (commandIndex_ >= std::int32_t(program.size())) {
            currentProgram_ = -1;
            return;
        }
        const float wait = execute(program[std::size_t(commandIndex_)], repeatCount_);
        if (wait != -1.0f) {
            nextTime_ = now + wait;
            ++repeatCount_;
        } else if (!jumped_) {
            ++commandIndex_;
            repeatCount_ = 0;
        }
        jumped_ = false;
    }
}

float EnemyGenerator::execute(GeneratorCommand& command, std::int32_t repeat) {
    // Spawn with count 3 and interval 2: repeat 0 spawns and waits 2, repeat 1 spawns and waits 2,
    // and repeat 2 spawns and returns -1 because repeat + 1 == count. A failed spawn also returns
    // -1, dropping the rest of that command.
    switch (command.op) {
    case GeneratorOp::Spawn:
        // The first enemy comes at once, the others at the interval.
        if (repeat >= command.count || !spawnEnemy(command.type) || repeat + 1 == command.count) return -1.0f;
        return command.interval;
    // Delay waits on its first run and moves on when it is called again.
    case GeneratorOp::Delay: return repeat == 0 ? command.seconds : -1.0f;
    case GeneratorOp::Limit:
        // Counts every actor of that kind in the world and checks again every 4 s while at least
        // limit of them remain.
        return countOfKind(*world_, kindOfType(command.type)) < command.limit ? -1.0f : 4.0f;
    case GeneratorOp::Trigger:
        // Polls every 0.5 s until the trigger evaluates true.
        return command.trigger && world_->triggerStates.evaluate(command.trigger) ? -1.0f : 0.5f;
    case GeneratorOp::Run:
        // Starting at command 0 with nextTime_ 0 lets the new program begin in this same step;
        // jumped_ stops step from moving past that first command.
        currentProgram_ = command.programIndex;
        commandIndex_ = 0;
        repeatCount_ = 0;
        nextTime_ = 0.0f;
        jumped_ = true;
        return -1.0f;
    }
    return -1.0f;
}

bool EnemyGenerator::spawnEnemy(std::int32_t type) {
    // Enemies appear at the spawn mark, or at the path mark when there is none. Either way they
    // are given the path mark, which may be null.
    Actor* at = spawnMark_ ? spawnMark_ : pathMark_;
    if (!at) return false;
    const Vec2 point = at->body()->position();
    std::unique_ptr<Actor> enemy =
        buildEnemy(*world_, LevelObject{LevelObjectType(type), 0, point.x, point.y, 0, 0, {}}, pathMark_);
    if (!enemy) return false;
    // Dust is raised only for an enemy that was actually built.
    raiseDust(point);
    world_->addActor(std::move(enemy));
    return true;
}

void EnemyGenerator::raiseDust(Vec2 point) {
    const float now = world_->time;
    // The first spawn always raises dust; later ones only more than 2 s after the last dust. E.g.
    // with dust last raised at 10.0 s, a spawn at 11.5 s gives none and one at 12.1 s gives a
    // ring.
    if (lastDustTime_ != -1.0f && !(now > lastDustTime_ + 2.0f)) return;
    static constexpr Vec2 directions[] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
    for (const Vec2 direction : directions)
        if (randomUnit() < 0.75f) world_->effects.addDust(now, point + unitOrZero(direction) * 20.0f);
    lastDustTime_ = now;
}
