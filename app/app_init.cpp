#include "app/app_callbacks.h"
#include "app/capture_file.h"
#include "app/developer_tools.h"
#include "app/front_end.h"
#include "app/game_state.h"
#include "app/level_loading.h"
#include "app/level_lookup.h"
#include "app/level_start_end.h"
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
    frontEnd.startFolder = std::filesystem::current_path(ignored);
    if (!frontEnd.launchOptions.here) std::filesystem::current_path(executableFolder(), ignored);
    frontEnd.userFolder = userFolderPath("Pellow Games", "Brimfall");
    // A folder that cannot be made only means the game runs without saving.
    std::filesystem::create_directories(frontEnd.userFolder, ignored);
}

void setupDebugInterface() {
    static const std::string iniPath = (frontEnd.userFolder / "imgui.ini").string();
    setupImgui(iniPath.c_str());
}

// Decoded while the window opens; uploaded once the graphics device exists.
ArrayTextureLoad atlasLoad;

void loadAtlas() {
    SpriteBatch& sprites = frontEnd.appContext.sprites;
    sprites.atlasLayers = 4;
    sprites.atlasWidth = 2048;
    sprites.atlasHeight = 2048;
    sprites.atlasImage = atlasLoad.finish();
    sprites.init(spriteShader(), {10000, 100, 100}, &spriteOpaqueShader());
    sprites.opaqueSortKey = terrainSortKey;
}

void loadFont(BitmapFont& font, const FontDescriptor& descriptor, const char* file) {
    font = BitmapFont::load(descriptor, file);
    font.batch.init(sdfShader(), {2000});
}

void startCapture() {
    const char* name = frontEnd.launchOptions.capture;
    const std::optional<std::filesystem::path> file = chooseCaptureFile(frontEnd.startFolder, name);
    if (!file) {
        fmt::print(stderr, "Video capture: no unused number left for '{}'.\n", name);
        return;
    }
    const PixelSize size = framebufferSize();
    frontEnd.videoCapture.start(file->string(), size.width, size.height,
                                static_cast<std::int32_t>(frontEnd.appContext.mixer.master.sampleRate));
}

void setupAudio() {
    AppContext& context = frontEnd.appContext;
    Mixer& mixer = context.mixer;
    context.music.bus = &mixer.music;
    mixer.master.name = "master";
    mixer.ui.name = "ui";
    mixer.music.name = "music";
    mixer.game.name = "game";
    for (AudioBus* bus : {static_cast<AudioBus*>(&mixer.master), &mixer.ui, &mixer.music, &mixer.game})
        bus->bank = context.soundBank;
    mixer.game.setVoiceCount(64);
    mixer.ui.setVoiceCount(8);
    mixer.music.setVoiceCount(8);
    mixer.master.setVoiceCount(8);
    mixer.master.limiter.configure({0.0001f, 10.0f, 32600.0f});
    mixer.master.children = {&mixer.ui, &mixer.music, &mixer.game};
    mixer.master.muted = frontEnd.launchOptions.mute;
    startSoundOutput();
}

void setupSpriteSet() {
    SpriteSet& sprites = frontEnd.spriteSet;
    sprites.assignNamedSprites();
    sprites.batch = &frontEnd.appContext.sprites;
    sprites.hudFont = &frontEnd.appContext.comicFont;
    sprites.viewSize = frontEnd.appContext.screen.viewSize;
}

template <std::size_t N>
void registerAnimationFrames(std::array<Animation, N>& animations) {
    for (Animation& animation : animations)
        for (AnimationDirection& direction : animation.directions)
            for (AnimationFrame& frame : direction.frames)
                frame.frame = frontEnd.spriteSet.registerSprite(frame.frame, {frame.dx, frame.dy});
}

void setupScreens() {
    Screens& screens = frontEnd.screens;
    screens.campaignMap.setSprites();
    screens.mainMenu = MainMenuScreen(findMenuLayout("mainmenu02"));
    screens.creditsScreen.build();
    screens.campaignCompleteScreen.setPicture();
    screens.briefingScreen.setPicture();
}

// The test level with "--test"; else the named level, or "grass-2-01" behind the main menu.
void startFirstLevel() {
    const LaunchOptions& options = frontEnd.launchOptions;
    PlaySession& session = frontEnd.session;
    createPlayCameraModes();
    if (options.test) {
        session.testMode = true;
        session.currentLevel = *testLevel();
        loadCurrentLevel();
        enterPlay();
        return;
    }
    const std::string name = options.level.empty() ? "grass-2-01" : options.level;
    int index = findLevelIndex(name);
    if (index < 0) {
        fmt::print(stderr, "\n*** No level named '{}'. Loading '{}' instead. Levels are:\n\n", name,
                   levelAt(0)->fileName);
        printLevelList();
        index = 0;
    }
    loadRegistryLevel(index);
    if (options.level.empty()) session.gameState = GameState::MainMenu;
    else enterPlay();
}
}  // namespace

// The assets start decoding on threads of their own while the window opens: the
// atlas's texels, and the sounds, each by the time it first plays.
void appStart() {
    enterFolders();
    atlasLoad.start("textures.lz4", 2048, 2048, 4);
    // A run that draws no frame decodes only the sounds it plays, when it plays them.
    if (!drawsFrames(frontEnd.launchOptions)) frontEnd.appContext.soundBank->decodingThreads = 0;
    frontEnd.appContext.soundBank->load({soundEntries, soundIds, monoBankBytes, stereoBankBytes}, "audio_mono", "audio_stereo");
}

void appInit() {
    AppContext& context = frontEnd.appContext;
    const LaunchOptions& options = frontEnd.launchOptions;
    installActorClasses();
    gfx::setup({logSokolMessage, nullptr});
    setupClock();
    if (options.debug) setupDebugInterface();
    context.swapchainAction.colourLoad = gfx::LoadAction::Clear;
    context.swapchainAction.clearColour = {0.0f, 0.0f, 0.0f, 1.0f};
    context.postPass.init();
    fitScreenToWindow();
    // A signal to end the game cuts the start short before each slow step;
    // appCleanup copes with what was made.
    if (quitRequested()) return;
    context.boxes.init(boxShader());
    context.canvas.init(canvasShader());
    context.postPass.saturation = 1.0f;
    loadFont(context.dinFont, fontDin, "font_din.lz4");
    loadFont(context.comicFont, fontComic, "font_comic.lz4");
    setupSpriteSet();
    if (options.capture) startCapture();
    if (quitRequested()) return;
    setupAudio();
    // From here on the animations are only read: every frame shows the sprite set's pivoted copy.
    registerAnimationFrames(unitAnimations);
    registerAnimationFrames(objectAnimations);
    setupScreens();
    openSavedCampaign();
    connectPlayWorld();
    // Last before the first level: the atlas's decoding has had the longest to finish.
    if (quitRequested()) return;
    if (drawsFrames(options))
        loadAtlas();
    else
        atlasLoad.drop();
    if (options.report) printLevelReport("brimfall");
    if (!options.soak.empty()) {
        runSoak(options.soak);
        requestQuit();
    } else if (options.checkLevels) {
        runLevelCheck();
        requestQuit();
    } else {
        startFirstLevel();
    }
}
