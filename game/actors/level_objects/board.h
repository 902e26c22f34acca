// A picture board standing in the level, and the player of a small script that
// changes its picture once a trigger is on: show picture N, wait T seconds, start again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"

class World;
struct LevelObject;

class Board final : public Actor {
public:
    World* world;
    Body body_;
    std::int32_t picture = 0;

    Board(World& world, const LevelObject& object);
    // Enters the body as a moving one.
    void registerBody();
    // A number outside the board pictures leaves the picture as it is.
    void setPicture(std::int32_t n);

    float think() override { return -1.0f; }
    void draw(SpriteSet& sprites) override;
    void onRemoved() override;
    ActorKind kind() const override { return ActorKind::Board; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }
};

struct BoardCommand {
    enum Op : std::int32_t { Pic = 0, Delay = 1, Restart = 2 };
    std::int32_t op = Pic;
    std::int32_t picture = 0;
    float seconds = 0.0f;
    friend bool operator==(const BoardCommand&, const BoardCommand&) = default;
};

using BoardScript = std::vector<BoardCommand>;

// Words separated by commas and blanks: "pic N", "delay T" and "restart". A word of
// no command is dropped with its argument, and so is a command cut off before its
// argument; each dropped command's text is appended to `skipped` when given. A
// number that does not start the argument reads as 0.
BoardScript parseBoardScript(std::string_view text, std::vector<std::string>* skipped = nullptr);
// A line for each command that the script of a playback object drops, for the level check.
std::vector<std::string> unparsedBoardCommands(const LevelObject& object);

class BoardPlaybackActor final : public Actor {
public:
    World* world;
    BoardScript script;
    std::int32_t next = 0;
    float lastStepTime = 0.0f;
    float wait = 0.0f;
    bool started = false;
    bool finished = false;
    // A delay has held the script since it last started from the top: a restart
    // without one waits for the next step, so a cycle never runs twice in one step.
    bool waitedSinceRestart = false;
    std::int32_t triggerId;
    std::int32_t boardId;
    TriggerInterface* trigger_ = nullptr;
    Board* board = nullptr;

    BoardPlaybackActor(World& world, const LevelObject& object);

    void link(const ActorIdMap& ids) override;
    float think() override;
    void draw(SpriteSet&) override {}
    ActorKind kind() const override { return ActorKind::BoardPlayback; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return nullptr; }
    void onActorRemoved(Actor* removed) override;

private:
    float finish();
};
