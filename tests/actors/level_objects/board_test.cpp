/*
 * Checks board scripts: parsing commands and skipping unreadable ones, and a playback actor
 * stepping a board through its pictures with delays. It also covers refusing pictures out of
 * range, looping with restart, and a playback whose board id is unknown. The fixture places board
 * 5 and registers its body; play builds playback object 6 for a script and links it to the board
 * through the id map.
 */
#include <gtest/gtest.h>

#include "game/actors/level_objects/board.h"
#include "game/world/core/actor_id_map.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"
#include "game/world/levels/property_key.h"
#include "world/sprite_recorder.h"

namespace {

struct BoardTest : ::testing::Test {
    World world;
    ActorIdMap ids;
    Board* board = nullptr;

    BoardTest() {
        auto made = std::make_unique<Board>(world, LevelObject{LevelObjectType::Board, 5, 400, 300, 2, 0, {}});
        made->registerBody();
        board = static_cast<Board*>(world.addActor(std::move(made)));
        ids.set(5, board);
    }
    // Builds the level object for a playback; the level check reads it without any world.
    static LevelObject playback(std::string_view script, std::string_view boardId = "5") {
        return {LevelObjectType::BoardPlaybackActor, 6, 0, 0, 2, 0,
                {{PropertyKey::BoardId, boardId}, {PropertyKey::BoardScript, script}}};
    }
    BoardPlaybackActor* play(std::string_view script, std::string_view boardId = "5") {
        auto* actor = static_cast<BoardPlaybackActor*>(
            world.addActor(std::make_unique<BoardPlaybackActor>(world, playback(script, boardId))));
        actor->link(ids);
        return actor;
    }
    bool gone(const Actor* actor) const {
        return std::none_of(world.actors.begin(), world.actors.end(), [&](const auto& a) { return a.get() == actor; });
    }
};

}  // namespace

TEST(BoardScript, ReadsItsCommandsAndSkipsWhatItCannotRead) {
    std::vector<std::string> skipped;
    // Commas and spaces both separate commands, and a delay keeps its number as a float.
    EXPECT_EQ(parseBoardScript("pic 10, delay 1000", &skipped),
              (BoardScript{{BoardCommand::Pic, 10, 0.0f}, {BoardCommand::Delay, 0, 1000.0f}}));
    // "delay 2.5e1" reads as 25 and "pic x" as pic 0. "wave 3" is skipped with its argument, and a
    // delay with no number at the end is also skipped.
    EXPECT_EQ(parseBoardScript(" ,pic 1,, wave 3 delay 2.5e1 restart pic x delay", &skipped),
              (BoardScript{{BoardCommand::Pic, 1, 0.0f},
                           {BoardCommand::Delay, 0, 25.0f},
                           {BoardCommand::Restart, 0, 0.0f},
                           {BoardCommand::Pic, 0, 0.0f}}));
    EXPECT_EQ(skipped, (std::vector<std::string>{"wave 3", "delay"}));
    EXPECT_TRUE(parseBoardScript("").empty());
}

TEST_F(BoardTest, PlaysWhatItCanReadSilentlyAndTheLevelCheckListsTheRest) {
    const std::string_view script = "wave 3, pic 2, delay";
    // Captures stderr to show that playing writes nothing, even though parts of the script are
    // skipped.
    testing::internal::CaptureStderr();
    play(script);
    world.tick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "play reports nothing";
    EXPECT_EQ(board->picture, 2);
    // The level check names object id 6 and quotes each skipped command.
    EXPECT_EQ(unparsedBoardCommands(playback(script)),
              (std::vector<std::string>{"board script 6 skips the command \"wave 3\"",
                                        "board script 6 skips the command \"delay\""}));
}

TEST_F(BoardTest, ShowsItsSlidesInTurnAndLeavesAfterTheLast) {
    BoardPlaybackActor* player = play("pic 0, delay 2, pic 1");
    // The first tick shows picture 0 at once.
    world.tick();
    EXPECT_EQ(board->picture, 0);
    while (world.time < 2.0f) world.tick();
    EXPECT_EQ(board->picture, 0);
    world.tick();
    EXPECT_EQ(board->picture, 1);
    EXPECT_TRUE(gone(player)) << "removed in the step of its last picture";

    SpriteRecorder recorder;
    board->draw(recorder.set);
    ASSERT_EQ(recorder.sprites().size(), 2u);
    // The board's own sprite comes first, then the picture on it at sort key 18.
    EXPECT_EQ(recorder.sprites()[0].frame, recorder.set.boardSprite);
    EXPECT_EQ(recorder.sprites()[1].frame, recorder.set.boardPictures[1]);
    EXPECT_EQ(recorder.sprites()[1].sortKey, 18);
}

TEST_F(BoardTest, PicturesOutsideTheListAreRefused) {
    // 11 and -1 are refused and the board keeps 3; the player still finishes and leaves.
    BoardPlaybackActor* player = play("pic 3, pic 11, pic -1");
    world.tick();
    EXPECT_EQ(board->picture, 3);
    EXPECT_TRUE(gone(player));
    // 10 is accepted, so 11 is the first value refused above it.
    board->setPicture(10);
    EXPECT_EQ(board->picture, 10);
}

TEST_F(BoardTest, ARestartWithoutADelayWaitsForTheNextStep) {
    play("pic 1, pic 2, restart");
    world.tick();
    EXPECT_EQ(board->picture, 2);
    // The board shows 7 only until the script runs again on the next tick.
    board->setPicture(7);
    world.tick();
    EXPECT_EQ(board->picture, 2) << "one cycle per step";
}

TEST_F(BoardTest, ALoopingScriptKeepsShowing) {
    BoardPlaybackActor* player = play("pic 4, delay 1, pic 5, delay 1, restart");
    std::vector<std::int32_t> shown;
    // With 1 s delays, 4.5 s gives five changes of picture, starting with 4.
    while (world.time < 4.5f) {
        world.tick();
        if (shown.empty() || shown.back() != board->picture) shown.push_back(board->picture);
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{4, 5, 4, 5, 4}));
    EXPECT_FALSE(gone(player));
}

TEST_F(BoardTest, WithoutItsBoardItNeverRunsNorLeaves) {
    // Board id 99 is not in the id map, so linking finds no board.
    BoardPlaybackActor* player = play("pic 2", "99");
    world.tick();
    world.tick();
    EXPECT_EQ(board->picture, 0);
    EXPECT_FALSE(gone(player));
    // The player stays but never changes the board, and its nextThink remains -1.
    EXPECT_EQ(player->nextThink, -1.0f);
}
