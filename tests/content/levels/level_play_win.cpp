#include "tests/content/levels/level_play.h"

#include "game/actors/explosions/blast.h"
#include "game/actors/level_objects/sheep.h"
#include "game/actors/squad/soldier.h"
#include "game/actors/vehicles/vehicle.h"
#include "game/world/core/health.h"
#include "game/world/levels/property_key.h"
#include "game/world/levels/trigger.h"

#include <algorithm>
#include <cmath>

namespace {

// The deepest wiring of any level is far shallower; a loop in the wiring stops here.
constexpr int deepestWiring = 24;

// What a level's layout asks of the squad that its win trigger's wiring does not
// tell: places to pass first (strips that release what the win counts on) and the
// corners of an open lap for a car.
struct Route {
    std::vector<Vec2> passes;
    std::vector<Vec2> lap;
};

const Route* routeOf(std::string_view fileName) {
    static const std::pair<std::string_view, Route> routes[] = {
        {"grass-on-a-gravel-road.xml",
         {{{368, 1780}, {368, 1630}}, {{1000, 1120}, {1600, 1120}, {1600, 650}, {900, 650}}}},
    };
    for (const auto& [name, route] : routes)
        if (name == fileName) return &route;
    return nullptr;
}

std::vector<std::uint32_t> gateInputs(const LevelObject& gate) {
    std::vector<std::uint32_t> inputs;
    for (std::uint32_t key = PropertyKey::FirstGateInput; key <= PropertyKey::LastGateInput; ++key)
        if (gate.findProperty(key) && gate.intProperty(key) > 0)
            inputs.push_back(static_cast<std::uint32_t>(gate.intProperty(key)));
    return inputs;
}

std::uint32_t input(const LevelObject& trigger) {
    return static_cast<std::uint32_t>(trigger.intProperty(PropertyKey::InputTrigger));
}

Vec2 areaCentre(const LevelObject& area) {
    const float width = area.floatProperty(PropertyKey::AreaWidth, 0.0f);
    const float height = area.floatProperty(PropertyKey::AreaHeight, 0.0f);
    return {area.floatProperty(PropertyKey::X, 0.0f) + width / 2.0f,
            area.floatProperty(PropertyKey::Y, 0.0f) + height / 2.0f};
}

Vec2 towards(Vec2 from, Vec2 to, float distance) {
    const Vec2 way = to - from;
    const float span = length(way);
    return span > 0.0f ? from + way * (distance / span) : from;
}

}  // namespace

bool LevelPlay::win(float seconds) {
    const float end = world.time + seconds;
    // The squad shoots what comes at it from the start, as a player would.
    shooting_ = true;
    if (const Route* route = routeOf(level.fileName))
        for (const Vec2 pass : route->passes) {
            put(pass);
            step();
        }
    const auto winTrigger = std::find_if(level.objects.begin(), level.objects.end(),
                                         [](const LevelObject& o) { return o.type == LevelObjectType::TriggerWin; });
    if (winTrigger != level.objects.end()) meet(input(*winTrigger), 0);
    // Saucers go last: a level may be lost when they go before the rest is done.
    if (generatorsWanted_) destroyGenerators();
    runToEnd(end - world.time);
    return world.state == LevelState::Completed;
}

void LevelPlay::meet(std::uint32_t id, int depth) {
    const LevelObject* o = levelObject(id);
    if (!o || depth > deepestWiring) return;
    using T = LevelObjectType;
    switch (o->type) {
    case T::TriggerWin:
    case T::TriggerDelay:
    case T::TriggerDelayRandom:
    case T::TriggerTimeLimit: meet(input(*o), depth + 1); break;
    // A switch that starts on goes off when its input comes on.
    case T::TriggerSwitch:
        if (o->boolProperty(PropertyKey::SwitchOn))
            fail(input(*o), depth + 1);
        else
            meet(input(*o), depth + 1);
        break;
    case T::TriggerLogicalAnd:
        for (std::uint32_t in : gateInputs(*o)) meet(in, depth + 1);
        break;
    case T::TriggerLogicalOr:
        if (!gateInputs(*o).empty()) meet(gateInputs(*o).front(), depth + 1);
        break;
    case T::TriggerLogicalNot: fail(input(*o), depth + 1); break;
    case T::TriggerDestroyEnemyGenerators: generatorsWanted_ = true; break;
    case T::TriggerEnter: enter(o->id); break;
    case T::TriggerPickup: take(static_cast<std::uint32_t>(o->intProperty(PropertyKey::WatchedPickup))); break;
    case T::TriggerMoney: collectMoney(); break;
    case T::TriggerRemoveMines: setOffMines(); break;
    case T::TriggerCheckpoints: runCheckpoints(); break;
    case T::TriggerSheepInPen: penSheep(); break;
    case T::TriggerRunOverCount:
        meet(input(*o), depth + 1);
        runOver(*o);
        break;
    // Enemies are shot all along; what must stay alive is left alone.
    default: break;
    }
}

void LevelPlay::fail(std::uint32_t id, int depth) {
    const LevelObject* o = levelObject(id);
    if (!o || depth > deepestWiring) return;
    using T = LevelObjectType;
    switch (o->type) {
    case T::TriggerDelay:
    case T::TriggerDelayRandom: fail(input(*o), depth + 1); break;
    case T::TriggerSwitch:
        if (o->boolProperty(PropertyKey::SwitchOn)) meet(input(*o), depth + 1);
        break;
    case T::TriggerLogicalNot: meet(input(*o), depth + 1); break;
    case T::TriggerLogicalAnd:
        if (!gateInputs(*o).empty()) fail(gateInputs(*o).front(), depth + 1);
        break;
    case T::TriggerLogicalOr:
        for (std::uint32_t in : gateInputs(*o)) fail(in, depth + 1);
        break;
    case T::TriggerEnergy:
        if (Actor* target = placed(static_cast<std::uint32_t>(o->intProperty(PropertyKey::WatchedActor)));
            target && target->health()) {
            hit(*target);
            run(0.5f);
        }
        break;
    // An area stays off while nobody goes in.
    default: break;
    }
}

void LevelPlay::destroyGenerators() {
    destroySaucers();
    for (Actor* generator : all(ActorKind::EnemyGenerator))
        if (isLiving(*generator)) hit(*generator);
    runUntil(3.0f, [&] { return living(ActorKind::EnemyGenerator) == 0; });
}

void LevelPlay::enter(std::uint32_t areaId) {
    const LevelObject* area = levelObject(areaId);
    if (!area) return;
    put(areaCentre(*area));
    run(0.5f);
}

void LevelPlay::setOffMines() {
    for (const LevelObject& o : level.objects)
        if (Actor* mine = o.type == LevelObjectType::Mine ? placed(o.id) : nullptr; mine && isLiving(*mine)) hit(*mine);
    runUntil(5.0f, [&] { return countLiving(world, ActorKind::Mine) == 0; });
}

// Marks may wait for a trigger of their own before they can be taken; each round
// runs to every mark still standing.
void LevelPlay::runCheckpoints() {
    runUntil(300.0f, [&] {
        bool standing = false;
        for (const LevelObject& o : level.objects) {
            if (o.type != LevelObjectType::CheckpointMark || !placed(o.id)) continue;
            standing = true;
            put(o.position());
            run(0.1f);
        }
        return !standing;
    });
}

// The furthest point of the way from one point to another, over the world's
// navigation graph, that a walker the filter blocks can go to straight; the end
// itself when no way is found.
Vec2 LevelPlay::wayTowards(Vec2 from, Vec2 to, const LayerFilter& filter) {
    NavGraph& graph = world.spatialIndex.navGraph();
    const std::vector<NavNode*> path =
        graph.findPath(graph.nearestNode(from, filter), graph.nearestNode(to, filter), filter);
    if (path.empty()) return to;
    for (auto node = path.rbegin(); node != path.rend(); ++node)
        if (!filter.blocksSegment(from, (*node)->position)) return (*node)->position;
    return path.front()->position;
}

// Each sheep is driven along the way to its pen until it sees the pen and walks in
// by itself: a grenade's blast behind it, out of its reach, starts it running, and
// a soldier at its heels keeps it running.
void LevelPlay::penSheep() {
    // Mines would kill the sheep driven over them.
    setOffMines();
    for (const LevelObject& o : level.objects) {
        if (o.type != LevelObjectType::Sheep) continue;
        auto* sheep = dynamic_cast<Sheep*>(placed(o.id));
        Actor* pen = placed(static_cast<std::uint32_t>(o.intProperty(PropertyKey::PenMark)));
        if (!sheep || !pen) continue;
        Vec2 lastAt;
        int stuck = 0;
        runUntil(150.0f, [&] {
            const SheepState state = sheep->state();
            if (state == SheepState::Penned || state == SheepState::Dead || !isLiving(*sheep)) return true;
            if (state == SheepState::GoingToPen) {
                run(0.3f);
                return false;
            }
            const Vec2 at = sheep->body()->position();
            Vec2 way = wayTowards(at, pen->body()->position(), sheep->filter);
            // A sheep caught on a corner is sent sideways for a while, by turns.
            stuck = length(at - lastAt) < 3.0f ? stuck + 1 : 0;
            lastAt = at;
            if (stuck >= 3) {
                const Vec2 ahead = way - at;
                const float side = (stuck / 6) % 2 ? 1.0f : -1.0f;
                way = at + Vec2{-ahead.y, ahead.x} * side;
            }
            if (state != SheepState::Fleeing) {
                blastAt(towards(at, way, -160.0f));
                run(0.3f);
            }
            drive(sheep->body()->position(), way);
            run(0.3f);
            return false;
        });
    }
}

// The squad stands in a row behind the point, seen from the way it should go.
void LevelPlay::drive(Vec2 point, Vec2 way) {
    put(towards(point, way, -40.0f));
    const Vec2 back = towards(point, way, -40.0f) - point;
    const Vec2 across{-back.y / 2.0f, back.x / 2.0f};
    float side = 1.0f;
    for (Soldier* soldier : squad()) {
        if (soldier == world.controller.controlled || !isLiving(*soldier)) continue;
        soldier->body()->setPosition(point + back + across * side);
        soldier->stop();
        side = side > 0.0f ? -side : -side + 1.0f;
    }
}

// The squad takes the car and races it round the middle of the world; whenever it
// is fast enough to run a unit over, the nearest enemy comes into its way.
void LevelPlay::runOver(const LevelObject& count) {
    auto* car =
        dynamic_cast<Vehicle*>(placed(static_cast<std::uint32_t>(count.intProperty(PropertyKey::RunOverVehicle))));
    if (!car) return;
    put(car->body()->position() + Vec2{0.0f, 40.0f});
    if (Controllable* unit = world.controller.controlled) unit->enterVehicle();
    runUntil(3.0f, [&] { return world.controller.controlled == car; });
    const Vec2 middle{level.worldWidth / 2.0f, level.worldHeight / 2.0f};
    const Vec2 half{level.worldWidth / 4.0f, level.worldHeight / 4.0f};
    const Route* route = routeOf(level.fileName);
    const std::vector<Vec2> corners = route && !route->lap.empty()
                                          ? route->lap
                                          : std::vector<Vec2>{middle - half, middle + Vec2{half.x, -half.y},
                                                              middle + half, middle + Vec2{-half.x, half.y}};
    std::size_t next = 0;
    const std::int32_t needed = count.intProperty(PropertyKey::RunOversNeeded);
    shooting_ = false;
    runUntil(300.0f, [&] {
        if (!placed(static_cast<std::uint32_t>(count.intProperty(PropertyKey::RunOverVehicle))) ||
            car->runOverCount >= needed)
            return true;
        if (length(corners[next] - car->body()->position()) < 100.0f) next = (next + 1) % corners.size();
        world.controller.moveTo(corners[next]);
        if (car->speed <= car->params.runOverMinSpeed) return false;
        const Vec2 ahead = towards(car->body()->position(), corners[next], 30.0f);
        const std::vector<Actor*> enemies = livingEnemies();
        const auto nearest = std::min_element(enemies.begin(), enemies.end(), [&](Actor* a, Actor* b) {
            return length(a->body()->position() - ahead) < length(b->body()->position() - ahead);
        });
        if (nearest != enemies.end()) (*nearest)->body()->setPosition(ahead);
        return false;
    });
    shooting_ = true;
}
