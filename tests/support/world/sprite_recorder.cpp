/*
 * Builds the process's one sprite set on the first call and re-points every unit and object
 * animation frame at the set's registered copy.
 */
#include "tests/support/world/sprite_recorder.h"

#include "content/animation.h"

SpriteSet& sharedSpriteSet() {
    static SpriteSet set;
    // The static initialiser runs the registration exactly once, however many callers there are.
    static const bool built = [] {
        set.assignNamedSprites();
        auto registerAll = [](auto& animations) {
            for (Animation& animation : animations)
                for (AnimationDirection& direction : animation.directions)
                    for (AnimationFrame& f : direction.frames) f.frame = set.registerSprite(f.frame, {f.dx, f.dy});
        };
        registerAll(unitAnimations);
        registerAll(objectAnimations);
        return true;
    }();
    (void)built;
    return set;
}
