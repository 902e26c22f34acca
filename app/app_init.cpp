#include "app/app_callbacks.h"
#include "app/app_statics.h"
#include "app/capture_file.h"
#include "app/developer_tools.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_lookup.h"
#include "app/saved_campaign.h"
#include "app/sokol_log.h"
#include "app/sound_output.h"
#include "app/window_fit.h"
#include "backend/app.h"
#include "backend/imgui_layer.h"
#include "content/animation.h"
#include "content/font_descriptor.h"
#include "content/level_registry.h"
#include "content/menu_layouts.h"
#include "content/sound_table.h"
#include "engine/array_texture.h"
#include "engine/platform.h"
#include "engine/shaders/shaders.h"
#include "game/actors/actor_classes.h"
#include "game/world/levels/level_report.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <string>
#include <system_error>

namespace {
void enterFolders() {
    // A start folder that no longer exists is empty here; whatever is then missing
    // is reported as a missing data file.
    std::error_code ignored;
    startFolder = std::filesystem::current_path(ignored);
    if (!launchOptions.here) std::filesystem::current_path(executableFolder(), ignored);
    userFolder = userFolderPath("Pellow Games", "Brimfall");
    // A folder that cannot be made only means the game runs without saving.
    std::filesystem::create_directories(userFolder, ignored);
}

void setupDebugInterface() {
    static const std::string iniPath = (userFolder / "imgui.ini").string();
    setupImgui(iniPath.c_str());
}

// Decoded while the window opens; uploaded once the graphics device exists.
ArrayTextureLoad atlasLoad;

void loadAtlas() {
    SpriteBatch& sprites = appContext.sprites;
    sprites.atlasLayers = 4;
    sprites.atlasWidth = 2048;
    sprites.atlasHeight = 2048;
    sprites.atlasImage = atlasLoad.finish();
    sprites.init(spriteShader(), {10000, 100, 100});
    sprites.opaqueSortKey = terrainSortKey;
}

void loadFont(BitmapFont& font, const FontDescriptor& descriptor, const char* file) {
    font = BitmapFont::load(descriptor, file);
    font.batch.init(sdfShader(), {2000});
}

void startCapture() {
    const std::optional<std::filesystem::path> file = chooseCaptureFile(startFolder, launchOptions.capture);
    if (!file) {
        fmt::print(stderr, "Video capture: no unused number left for '{}'.\n", launchOptions.capture);
        return;
    }
    const PixelSize size = framebufferSize();
    videoCapture.start(file->string(), size.width, size.height,
                       static_cast<std::int32_t>(appContext.mixer.master.sampleRate));
}

void setupAudio() {
    Mixer& mixer = appContext.mixer;
    appContext.music.bus = &mixer.music;
    mixer.master.name = "master";
    mixer.ui.name = "ui";
    mixer.music.name = "music";
    mixer.game.name = "game";
    for (AudioBus* bus : {static_cast<AudioBus*>(&mixer.master), &mixer.ui, &mixer.music, &mixer.game})
        bus->bank = appContext.soundBank;
    mixer.game.setVoiceCount(64);
    mixer.ui.setVoiceCount(8);
    mixer.music.setVoiceCount(8);
    mixer.master.setVoiceCount(8);
    mixer.master.limiter.configure({0.0001f, 10.0f, 32600.0f});
    mixer.master.children = {&mixer.ui, &mixer.music, &mixer.game};
    mixer.master.muted = launchOptions.mute;
    startSoundOutput();
}

void setupSpriteSet() {
    spriteSet.assignNamedSprites();
    spriteSet.batch = &appContext.sprites;
    spriteSet.hudFont = &appContext.comicFont;
    spriteSet.viewSize = appContext.screen.viewSize;
}

template <std::size_t N>
void registerAnimationFrames(std::array<Animation, N>& animations) {
    for (Animation& animation : animations)
        for (AnimationDirection& direction : animation.directions)
            for (AnimationFrame& frame : direction.frames)
                frame.frame = spriteSet.registerSprite(frame.frame, {frame.dx, frame.dy});
}

void setupScreens() {
    campaignMap.setSprites();
    mainMenu = MainMenuScreen(findMenuLayout("mainmenu02"));
    creditsScreen.build();
    campaignCompleteScreen.setPicture();
    briefingScreen.setPicture();
}

// The test level with "--test"; else the named level, or "grass-2-01" behind the main menu.
void startFirstLevel() {
    createPlayCameraModes();
    if (launchOptions.test) {
        testMode = true;
        currentLevel = *testLevel();
        loadCurrentLevel();
        gameState = GameState::Play;
        return;
    }
    const std::string name = launchOptions.level.empty() ? "grass-2-01" : launchOptions.level;
    int index = findLevelIndex(name);
    if (index < 0) {
        fmt::print(stderr, "\n*** No level named '{}'. Loading '{}' instead. Levels are:\n\n", name,
                   levelAt(0)->fileName);
        printLevelList();
        index = 0;
    }
    loadRegistryLevel(index);
    gameState = launchOptions.level.empty() ? GameState::MainMenu : GameState::Play;
}
}  // namespace

// The assets start decoding on threads of their own while the window opens: the
// atlas's texels, and the sounds, each by the time it first plays.
void appStart() {
    enterFolders();
    atlasLoad.start("textures.lz4", 2048, 2048, 4);
    appContext.soundBank->load({soundEntries, soundIds, monoBankBytes, stereoBankBytes}, "audio_mono", "audio_stereo");
}

void appInit() {
    installActorClasses();
    gfx::setup({logSokolMessage, nullptr});
    setupClock();
    if (launchOptions.debug) setupDebugInterface();
    appContext.swapchainAction.colourLoad = gfx::LoadAction::Clear;
    appContext.swapchainAction.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
    appContext.postPass.init();
    fitScreenToWindow();
    // A signal to end the game cuts the start short before each slow step;
    // appCleanup copes with what was made.
    if (quitRequested()) return;
    loadAtlas();
    appContext.boxes.init(boxShader());
    appContext.canvas.init(canvasShader());
    appContext.postPass.saturation = 1.0f;
    loadFont(appContext.dinFont, fontDin, "font_din.lz4");
    loadFont(appContext.comicFont, fontComic, "font_comic.lz4");
    setupSpriteSet();
    if (launchOptions.capture) startCapture();
    if (quitRequested()) return;
    setupAudio();
    // From here on the animations are only read: every frame shows the sprite set's pivoted copy.
    registerAnimationFrames(unitAnimations);
    registerAnimationFrames(objectAnimations);
    setupScreens();
    openSavedCampaign();
    connectPlayWorld();
    if (launchOptions.report) printLevelReport("brimfall");
    if (!launchOptions.soak.empty()) {
        runSoak(launchOptions.soak);
        requestQuit();
    } else if (launchOptions.checkLevels) {
        runLevelCheck();
        requestQuit();
    } else {
        startFirstLevel();
    }
}
