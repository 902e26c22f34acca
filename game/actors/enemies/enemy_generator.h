// Brings waves of enemies into a level: it belongs to a host (normally a saucer)
// and dies with it, and runs up to ten small programs from the level data that
// spawn enemies at its spawn mark and hand them its path mark.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/maths.h"
#include "game/actors/enemies/generator_program.h"
#include "game/world/core/actor.h"

class World;
struct LevelObject;

class EnemyGenerator final : public Actor {
public:
    static constexpr std::int32_t programCount = 10;
    // A program that loops without waiting, or whose spawns all fail, goes on in
    // the next step once this many commands have run in one.
    static constexpr std::int32_t maxCommandsPerStep = 64;

    EnemyGenerator(World& world, const LevelObject& object);

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::EnemyGenerator; }
    Health* health() override;
    // It has no body of its own: its host's, while it has one.
    Body* body() override;
    void onActorRemoved(Actor* removed) override;

    // Runs the current program as far as the world time allows.
    void step();

    Actor* host() const { return host_; }
    Actor* pathMark() const { return pathMark_; }
    Actor* spawnMark() const { return spawnMark_; }
    const GeneratorProgram& program(std::int32_t index) const { return programs_[std::size_t(index)]; }
    std::int32_t currentProgram() const { return currentProgram_; }
    std::int32_t commandIndex() const { return commandIndex_; }

private:
    // A wait in seconds, or -1 to go on with the next command.
    float execute(GeneratorCommand& command, std::int32_t repeat);
    bool spawnEnemy(std::int32_t type);
    // A ring of dust around the spawn point, at most once every 2 s.
    void raiseDust(Vec2 point);

    World* world_;
    std::int32_t hostId_;
    std::int32_t pathMarkId_;
    std::int32_t spawnMarkId_;
    Actor* host_ = nullptr;
    Actor* pathMark_ = nullptr;
    Actor* spawnMark_ = nullptr;
    std::array<GeneratorProgram, programCount> programs_;
    std::int32_t currentProgram_ = 0;  // -1 once finished for good
    std::int32_t commandIndex_ = 0;
    std::int32_t repeatCount_ = 0;
    float nextTime_ = 0.0f;
    bool jumped_ = false;
    float lastDustTime_ = -1.0f;
};

std::unique_ptr<Actor> createEnemyGenerator(World& world, const LevelObject& object);
// A line for each statement that the generator's programs leave out, for the level check.
std::vector<std::string> unparsedGeneratorCommands(const LevelObject& object);
