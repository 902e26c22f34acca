#include "game/actors/explosions/blast.h"

#include "engine/random.h"
#include "game/actors/squad/sounds_of.h"
#include "game/world/core/health.h"
#include "game/world/core/world.h"

BlastDesc BlastDesc::standard() {
    BlastDesc desc;
    desc.damage = 2.0f;
    desc.radius = 100.0f;
    desc.lifetime = 1.4f + 0.5f * randomUnit();
    desc.debrisCount = 10 + std::int32_t(xorshift128() & 3u);
    static constexpr SoundId bangs[] = {1168, 1169};
    desc.sounds = soundsOf(bangs);
    desc.variant = (xorshift128() & 1u) ? 2 : 0;
    return desc;
}

Blast::Blast(World& world, Vec2 position, const BlastDesc& desc)
    : world_(&world),
      body_(this, CollisionLayer::None, std::make_unique<StaticMover>(position)),
      desc_(desc),
      birthTime_(world.time),
      damageDelay_(0.2f + 0.125f * randomUnit()) {
    body_.addCenteredBox(2.0f * desc.radius, 2.0f * desc.radius);
    world.effects.addBlast(birthTime_, position, desc.variant);
    desc.sounds.playAt(position, 1.0f);
}

void Blast::registerBody() { world_->spatialIndex.addDynamic(&body_); }

Health* Blast::health() { return &nullHealth(); }

float Blast::think() {
    const float age = world_->time - birthTime_;
    if (!damageDone_ && age > damageDelay_) {
        for (Body* hit : world_->spatialIndex.queryRadius(body_.position(), desc_.radius))
            if (Actor* owner = hit->owner; owner && owner->health()) owner->health()->damage(desc_.damage);
        damageDone_ = 1;
    }
    if (age > desc_.lifetime) {
        world_->spatialIndex.remove(&body_);
        world_->removeActor(this);
    }
    return 0.0f;
}
