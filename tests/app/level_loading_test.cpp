#include "app/level_loading.h"

#include "app/front_end.h"
#include "content/level_registry.h"
#include "engine/sound_bank.h"
#include "game/world/sound/sound_layer.h"

#include <gtest/gtest.h>

#include <array>

// Tab shows the objectives kept from the last description; a level whose own
// objective has no description must not show the previous level's.
TEST(LevelLoading, ANewLevelForgetsThePreviousObjectivesAndHint) {
    frontEnd.text.hintText.setText("WASD or the arrows walk.");
    frontEnd.text.objectivesSource = "Rescue the hostages";
    frontEnd.text.objectivesText.setText("Rescue the hostages");
    frontEnd.session.currentLevel = *testLevel();
    loadCurrentLevel();
    EXPECT_TRUE(frontEnd.text.hintText.empty());
    EXPECT_TRUE(frontEnd.text.objectivesText.empty());
    EXPECT_TRUE(frontEnd.text.objectivesSource.empty());
}

// Through the mixer's own "game" bus, over a bank of one sound without samples: a
// looping voice started before a level load is gone after it.
TEST(LevelLoading, ANewLevelSilencesTheGameBus) {
    std::array<SoundEntry, 1> entries{};
    std::array<SoundId, 1> ids{1110};
    SoundBank bank;
    bank.entries = entries;
    bank.ids = ids;
    AudioBus& game = frontEnd.appContext.mixer.game;
    const SoundBank* gameBank = game.bank;
    game.bank = &bank;
    game.setVoiceCount(64);
    connectPlayWorld();
    VoiceFlags looping;
    looping.loop = 1;
    const VoiceHandle voice = game.play(0, {}, looping);
    ASSERT_TRUE(game.isVoiceActive(voice));

    frontEnd.session.currentLevel = *testLevel();
    loadCurrentLevel();
    EXPECT_FALSE(game.isVoiceActive(voice));
    SoundLayer::setBus(nullptr);
    game.bank = gameBank;
}

// The play world's messages reach the lines the frame draws.
TEST(LevelLoading, ThePlayWorldsMessagesReachTheFrontEnd) {
    connectPlayWorld();
    SoundLayer::setBus(nullptr);
    frontEnd.session.currentLevel = *testLevel();
    loadCurrentLevel();
    frontEnd.session.playWorld.showMessage("Hold the bridge|until dawn", 1.0f);
    frontEnd.session.playWorld.tick();
    EXPECT_EQ(frontEnd.text.messageLines.lines, (std::vector<std::string>{"Hold the bridge", "until dawn"}));
    loadCurrentLevel();
    EXPECT_TRUE(frontEnd.text.messageLines.empty());
}
