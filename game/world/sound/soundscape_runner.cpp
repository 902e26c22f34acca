/*
 * Executes a compiled soundscape script: update applies a pending delay or channel wait and
 * otherwise runs one instruction through step. Channels map script channel numbers to voice
 * handles; each start on a channel stops its previous voice first, and channels are never removed.
 */
#include "game/world/sound/soundscape_runner.h"

#include "game/world/sound/sound_layer.h"
#include "game/world/sound/sound_set.h"

bool SoundScriptRunner::step(float time, Vec2 position) {
    if (pc < 0 || pc >= std::int32_t(script.size())) return true;
    const SoundScriptInstruction& i = script[std::size_t(pc)];
    switch (i.op) {
    case SoundScriptOp::Play:
    case SoundScriptOp::Loop:
        startOnChannel(i.sound, i.intArg, i.op == SoundScriptOp::Loop, position);
        break;
    case SoundScriptOp::Stop:
        stopChannel(i.intArg);
        break;
    case SoundScriptOp::StopAll:
        stopAllChannels();
        break;
    case SoundScriptOp::Delay:
        resumeTime = time + i.floatArg;
        break;
    case SoundScriptOp::Goto:
        // Returns before the increment below so the next step runs instruction 0; a pending wait
        // is dropped.
        pc = 0;
        waitChannel = -1;
        return false;
    case SoundScriptOp::KeepAlive:
        keepAlive = 1;
        break;
    case SoundScriptOp::Wait:
        waitChannel = i.intArg;
        break;
    }
    ++pc;
    return false;
}

bool SoundScriptRunner::update(float time, Vec2 position) {
    if (resumeTime > 0.0f) {
        // Example: delay 12 at time 5 sets 17; calls up to 17 hold, and the first call after it
        // runs the next instruction in the same call.
        if (time <= resumeTime) return keepAlive;
        resumeTime = 0.0f;
    }
    if (waitChannel != -1) {
        const SoundChannel* waited = findChannel(waitChannel);
        // A channel never used or no longer playing ends the wait.
        if (waited && SoundLayer::isPlaying(waited->handle)) return false;
        waitChannel = -1;
    }
    // The script's end counts only once a keepalive instruction has run.
    return step(time, position) && keepAlive;
}

void SoundScriptRunner::startOnChannel(std::int32_t sound, std::int32_t channel, bool loop, Vec2 position) {
    if (sound == -1) return;
    SoundChannel* target = findChannel(channel);
    if (target) {
        SoundLayer::stop(target->handle);
    } else {
        channels.push_back({channel, {}});
        target = &channels.back();
    }
    const SoundId id = SoundId(sound);
    // The set points at the local id, which lives through startAt, where the pick happens.
    target->handle = SoundSet{&id, 1}.startAt(position, 1.0f, loop);
}

void SoundScriptRunner::stopChannel(std::int32_t channel) {
    if (SoundChannel* found = findChannel(channel)) SoundLayer::stop(found->handle);
}

void SoundScriptRunner::stopAllChannels() {
    for (SoundChannel& c : channels) SoundLayer::stop(c.handle);
}

void SoundScriptRunner::moveAllChannels(Vec2 position) {
    for (const SoundChannel& c : channels) SoundLayer::moveVoice(c.handle, position, 1.0f);
}

SoundChannel* SoundScriptRunner::findChannel(std::int32_t channel) {
    for (SoundChannel& c : channels)
        if (c.channel == channel) return &c;
    return nullptr;
}
