// Whom units shoot at or chase: the nearest actor within a radius that a filter
// accepts. Enemies look for player-side units, soldiers for visible enemies.
#pragma once

#include "engine/maths.h"

class Actor;
struct Body;
class LayerFilter;
class World;

class TargetFilter {
public:
    virtual ~TargetFilter() = default;
    virtual bool accept(Actor* actor) = 0;
};

// Any living player-side unit: soldiers, sheep and driven vehicles.
class FriendlyFilter final : public TargetFilter {
public:
    bool accept(Actor* actor) override;
};

// Player-side units the searcher can see; a soldier swimming in deep water is hidden.
class VisibleFriendlyFilter final : public TargetFilter {
public:
    VisibleFriendlyFilter(Body* searcher, const LayerFilter* sight) : searcher(searcher), sight(sight) {}
    bool accept(Actor* actor) override;

    Body* searcher;
    const LayerFilter* sight;  // the layers that block the searcher's line of sight
};

// Enemies (aliens, brains, fur balls, robots) a soldier can see.
class VisibleEnemyFilter final : public TargetFilter {
public:
    VisibleEnemyFilter(Body* searcher, const LayerFilter* sight) : searcher(searcher), sight(sight) {}
    bool accept(Actor* actor) override;

    Body* searcher;
    const LayerFilter* sight;
};

// The nearest accepted owner of a body within the radius; the filter is asked only
// of candidates nearer than the best so far, so among equals the first found wins.
Actor* findBestTarget(World& world, Vec2 centre, float radius, TargetFilter& filter);
