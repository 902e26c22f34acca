// A small actor for stepping worlds in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/world/core/actor.h"
#include "game/world/core/body.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"

// Records what happens to it; its behaviour is set per test through the hooks.
class TestActor : public Actor {
public:
    Body body_;
    // May stay null; note then records nothing, so an actor without a log still runs every hook.
    std::vector<std::string>* log = nullptr;
    std::string name;
    int thinks = 0;
    int think2s = 0;
    std::vector<float> thinkTimes;
    // Returns 0 by default, so think works without a hook; onThink2 has no default, and think2
    // falls back to Actor::think2 while it is empty.
    std::function<float()> onThink = [] { return 0.0f; };
    std::function<float()> onThink2;
    std::function<void()> whenRemoved;
    std::function<void(Actor*)> whenOtherRemoved;
    ActorKind kind_ = ActorKind::None;

    // body_ is built with this actor as its owner and the given layer, which defaults to None.
    explicit TestActor(std::string name = {}, std::vector<std::string>* log = nullptr,
                       CollisionLayer layer = CollisionLayer::None)
        : body_(this, layer), log(log), name(std::move(name)) {}
    // Logs "deleted <name>", letting tests check when and in which order actors are destroyed.
    ~TestActor() override { note("deleted " + name); }

    float think() override {
        ++thinks;
        return onThink();
    }
    float think2() override {
        ++think2s;
        return onThink2 ? onThink2() : Actor::think2();
    }
    void draw(SpriteSet&) override { note("draw " + name); }
    void onRemoved() override {
        note("removed " + name);
        if (whenRemoved) whenRemoved();
    }
    void onActorRemoved(Actor* other) override {
        // Logs "<name> told of <other>", reading the other's name through a cast to TestActor,
        // then runs the hook if one is set.
        note(name + " told of " + static_cast<TestActor*>(other)->name);
        if (whenOtherRemoved) whenOtherRemoved(other);
    }
    ActorKind kind() const override { return kind_; }
    Health* health() override { return &nullHealth(); }
    Body* body() override { return &body_; }

private:
    void note(const std::string& line) {
        if (log) log->push_back(line);
    }
};
