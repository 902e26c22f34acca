#include "tests/support/actors/enemy_scene.h"

#include "game/world/levels/level_start.h"
#include "game/world/levels/property_key.h"

// The next-mark property is added only for a non-empty id, so a chain's last mark has no
// properties at all.
LevelObject linkedMark(std::uint32_t id, Vec2 at, std::string_view next) {
    std::vector<ObjectProperty> properties;
    if (!next.empty()) properties.push_back({PropertyKey::NextMark, next});
    return placed(LevelObjectType::LinkedMark, id, at, std::move(properties));
}

Level openLevel(std::vector<LevelObject> objects, Vec2 size) {
    Level level;
    level.fileName = "enemies.xml";
    level.worldWidth = size.x;
    level.worldHeight = size.y;
    level.objects = std::move(objects);
    return level;
}

EnemyScene::EnemyScene(const Level& level) {
    // The frame clock is attached before the level starts, so the start already sees the manual
    // clock.
    world.frameClock = &clock;
    startLevel(world, level, roster);
}

TargetActor* EnemyScene::addUnit(ActorKind kind, Vec2 at, Vec2 size) {
    return spawn<TargetActor>(world, kind, CollisionLayer::Creature, at, size);
}

TargetActor* EnemyScene::addWall(Vec2 at, Vec2 size) {
    return spawn<TargetActor>(world, ActorKind::None, CollisionLayer::Building, at, size);
}

TargetActor* EnemyScene::addDeepWater(Vec2 at, Vec2 size) {
    return spawn<TargetActor>(world, ActorKind::None, CollisionLayer::DeepWater, at, size);
}
