// The one record of engine services that the whole game shares. Built before the
// entry point; its graphics and audio resources are made by appInit and released
// by appCleanup.
#pragma once

#include "app/music_player.h"
#include "app/save_database.h"
#include "backend/gfx.h"
#include "engine/audio_bus.h"
#include "engine/audio_output.h"
#include "engine/bitmap_font.h"
#include "engine/box_batch.h"
#include "engine/camera2d.h"
#include "engine/canvas_pass.h"
#include "engine/input.h"
#include "engine/pointer_capture.h"
#include "engine/post_pass.h"
#include "engine/sound_bank.h"
#include "engine/sprite_batch.h"
#include "engine/virtual_screen.h"

#include <cstdint>

struct Mixer {
    MasterBus master;
    AudioBus music;
    AudioBus ui;
    AudioBus game;
};

struct AppContext {
    SpriteBatch sprites;
    Camera2D view;
    CanvasPass canvas;
    FsqPass postPass;
    PointerCapture pointer;
    BitmapFont dinFont;  // each font draws into its own batch
    BitmapFont comicFont;
    Input input;
    BoxBatch boxes;
    std::uint64_t nextRecruitId = 1;
    VirtualScreen screen;
    SaveDatabase saveDatabase;  // closed when the context is destroyed at exit
    MusicPlayer music;  // on the mixer's music bus
    SoundBank* soundBank = nullptr;  // the front end's bank
    Mixer mixer;
    AudioOutput audioOutput;
    gfx::PassAction swapchainAction;
};
