/*
 * Board is a static item body whose draw layers a picture over a fixed frame. BoardPlaybackActor
 * turns the level object's script text into commands at construction, finds its board and trigger
 * at link time, and steps through the commands in think, changing the board's picture.
 * unparsedBoardCommands runs the same parser again, only to collect the commands it drops for the
 * level check.
 */
#include "game/actors/level_objects/board.h"

#include <fmt/core.h>

#include "game/world/core/actor_id_map.h"
#include "game/world/core/world.h"
#include "game/world/drawing/sprite_set.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/script_numbers.h"
#include "game/world/levels/script_words.h"
#include "game/world/levels/trigger.h"

Board::Board(World& world, const LevelObject& object)
    : world(&world), body_(this, CollisionLayer::Item, std::make_unique<StaticMover>(object.position())) {
    body_.addRect({-203.0f, -52.0f, 288.0f, 160.0f});
}

void Board::registerBody() { world->spatialIndex.addDynamic(&body_); }

void Board::setPicture(std::int32_t n) {
    if (n >= 0 && std::size_t(n) < boardPictureCount) picture = n;
}

void Board::draw(SpriteSet& sprites) {
    const Vec2 position = body_.position();
    sprites.drawSprite(world->viewTransform, position, sprites.boardSprite, 16, 1.0f, 1.0f);
    // The cast to size_t makes a negative picture fail this test as well, so only a valid index is
    // drawn.
    if (std::size_t(picture) < sprites.boardPictures.size())
        sprites.drawSprite(world->viewTransform, position, sprites.boardPictures[std::size_t(picture)], 18, 1.0f,
                           1.0f);
}

void Board::onRemoved() { world->spatialIndex.remove(&body_); }

BoardScript parseBoardScript(std::string_view text, std::vector<std::string>* skipped) {
    BoardScript script;
    ScriptWords words(text);
    const auto skip = [&](std::string_view command) {
        if (skipped) skipped->emplace_back(command);
    };
    while (!words.done()) {
        const std::string_view word = words.next();
        if (word == "restart") {
            script.push_back({BoardCommand::Restart, 0, 0.0f});
            continue;
        }
        // A command word at the end with nothing after it is dropped and stops the parse: "pic 3
        // delay" yields Pic 3 and skips "delay".
        if (words.done()) {
            skip(word);
            break;
        }
        // The next word is taken as the argument whatever it is, so an unknown word swallows the
        // one after it. For "foo pic 2", "foo pic" is skipped, then "2" is read as a command word
        // and skipped too, leaving an empty script.
        const std::string_view argument = words.next();
        if (word == "delay") script.push_back({BoardCommand::Delay, 0, leadingFloat(argument)});
        else if (word == "pic") script.push_back({BoardCommand::Pic, leadingInt(argument), 0.0f});
        else skip(fmt::format("{} {}", word, argument));
    }
    return script;
}

BoardPlaybackActor::BoardPlaybackActor(World& world, const LevelObject& object)
    : world(&world),
      script(parseBoardScript(object.textProperty(PropertyKey::BoardScript))),
      triggerId(object.intProperty(PropertyKey::InputTrigger)),
      boardId(object.intProperty(PropertyKey::BoardId)) {}

std::vector<std::string> unparsedBoardCommands(const LevelObject& object) {
    std::vector<std::string> skipped;
    parseBoardScript(object.textProperty(PropertyKey::BoardScript), &skipped);
    std::vector<std::string> lines;
    for (const std::string& command : skipped)
        lines.push_back(fmt::format("board script {} skips the command \"{}\"", object.id, command));
    return lines;
}

void BoardPlaybackActor::link(const ActorIdMap& ids) {
    trigger_ = linkedTrigger(ids, triggerId);
    Actor* found = ids.find(boardId);
    board = found && found->kind() == ActorKind::Board ? static_cast<Board*>(found) : nullptr;
}

float BoardPlaybackActor::finish() {
    finished = true;
    world->removeActor(this);
    return -1.0f;
}

float BoardPlaybackActor::think() {
    // With no board or no commands, think returns -1 without removing the actor, unlike finish.
    if (!board || script.empty()) return -1.0f;
    if (!started) {
        started = !trigger_ || world->triggerStates.evaluate(trigger_);
        if (!started) return 0.0f;
    }
    if (finished) return finish();
    const float now = world->time;
    // Holds until the last delay has run out. lastStepTime is the time of the latest step that ran
    // commands.
    if (now < lastStepTime + wait) return 0.0f;
    if (std::size_t(next) >= script.size()) return finish();
    wait = 0.0f;
    // Runs commands one after another within a single step, until a delay, the end of the script,
    // or a restart that yields.
    while (true) {
        const BoardCommand& command = script[std::size_t(next)];
        bool yield = false;
        switch (command.op) {
        case BoardCommand::Pic: board->setPicture(command.picture); break;
        case BoardCommand::Delay: wait = command.seconds; break;
        case BoardCommand::Restart:
            yield = !waitedSinceRestart;
            waitedSinceRestart = false;
            // Setting next to -1 makes the increment below land on the first command.
            next = -1;
            break;
        }
        ++next;
        lastStepTime = now;
        // For "pic 1, delay 2, restart", the first step shows picture 1 and returns on the delay.
        // Two seconds later the restart does not yield, because a delay came between, so the same
        // step shows 1 again and waits once more. For "pic 1, restart", each step shows 1 and then
        // yields at the restart.
        if (wait > 0.0f) {
            waitedSinceRestart = true;
            return 0.0f;
        }
        // Running past the last command without a restart finishes, and the actor is removed.
        if (std::size_t(next) >= script.size()) return finish();
        if (yield) return 0.0f;
    }
}

void BoardPlaybackActor::onActorRemoved(Actor* removed) {
    if (removed == board) board = nullptr;
    if (trigger_ && removed->trigger() == trigger_) trigger_ = nullptr;
}
