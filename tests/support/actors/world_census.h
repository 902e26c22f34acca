// Questions tests ask about the actors of a world, and stepping it by world time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/world/core/world.h"

// The actors of one class, in list order.
template <class T>
std::vector<T*> actorsOf(const World& world) {
    std::vector<T*> found;
    for (const auto& actor : world.actors)
        if (auto* a = dynamic_cast<T*>(actor.get())) found.push_back(a);
    return found;
}

// The actors of one kind, in list order, as the class the kind stands for.
template <class T = Actor>
std::vector<T*> actorsOfKind(const World& world, ActorKind kind) {
    std::vector<T*> found;
    for (const auto& actor : world.actors)
        if (actor->kind() == kind) found.push_back(static_cast<T*>(actor.get()));
    return found;
}

inline std::size_t countKind(const World& world, ActorKind kind) {
    return std::size_t(std::count_if(world.actors.begin(), world.actors.end(),
                                     [&](const auto& a) { return a->kind() == kind; }));
}

// Where the actors of one class stand. Tests ask this rather than compare pointers,
// which a new actor may reuse once the old one is deleted.
template <class T>
std::vector<Vec2> placesOf(const World& world) {
    std::vector<Vec2> places;
    for (T* actor : actorsOf<T>(world)) places.push_back(actor->body()->position());
    return places;
}

inline void runUntil(World& world, float time) {
    while (world.time < time) world.tick();
}

inline void runFor(World& world, float seconds) { runUntil(world, world.time + seconds); }
