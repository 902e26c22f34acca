// A soldier's answers to the player's orders, to cut-scenes and to vehicles.
#include "game/actors/squad/soldier.h"

#include <utility>

#include "game/actors/level_objects/pickup.h"
#include "game/actors/squad/aim.h"
#include "game/actors/squad/grenade.h"
#include "game/actors/vehicles/raft.h"
#include "game/actors/squad/sounds_of.h"
#include "game/actors/squad/speech_bubble.h"
#include "game/world/core/world.h"
#include "game/world/levels/level.h"

namespace {

// The window, in seconds of world time, in which a call to enterVehicle still counts as a request.
// A request at 10.0 stays live until just before 10.5.
constexpr float vehicleRequestSeconds = 0.5f;

}  // namespace

void Soldier::moveTo(Vec2 point) { locomotion->goTo(point); }

void Soldier::aimAt(Vec2 point) { gun.aim = point; }

void Soldier::facePoint(Vec2 point) {
    gun.aim = point;
    facingPointSet = 1;
}

// Deep water only stops a soldier from starting to fire. A soldier who is already firing keeps
// firing.
void Soldier::startFiring() {
    if (!surface.inDeepWater) gun.firing = 1;
}

void Soldier::stopFiring() { gun.firing = 0; }

bool Soldier::isFiring() { return gun.firing != 0; }

// In deep water no single shot is owed either.
void Soldier::fireOnce() {
    if (!surface.inDeepWater) gun.shotOwed = 1;
}

// Collects each soldier with the same team number and health above zero, in the world's list
// order. The soldier itself is included while it is alive.
std::vector<Soldier*> Soldier::teamSoldiers() {
    std::vector<Soldier*> team;
    for (Soldier* s : world->soldiers.soldiers())
        if (s->teamNumber == teamNumber && s->health_.value() > 0.0f) team.push_back(s);
    return team;
}

// The same soldiers as teamSoldiers, widened to the Controllable interface.
std::vector<Controllable*> Soldier::teamMembers() {
    std::vector<Controllable*> members;
    for (Soldier* s : teamSoldiers()) members.push_back(s);
    return members;
}

bool Soldier::onClicked() {
    // A body still blinking is out of the squad list and leads no team: taking the
    // click would hand the player a corpse.
    if (health_.value() <= 0.0f || playerControlled || hasPlayerLeader()) return false;
    Soldier* head = world->soldiers.findTeamLeader(teamNumber);
    if (!head) {
        // No soldier of the number leads itself: the leader has just died and its
        // followers still point at it, or the chain is taking its head's new number.
        // The chain's first living soldier takes over rather than leaving the player
        // without a unit.
        head = this;
        while (head->leader && head->leader->health_.value() > 0.0f) head = head->leader;
    }
    // Control goes to the head that was found, which may not be the clicked soldier. Returning
    // true tells the caller the click was taken.
    world->controller.setControlled(head);
    return true;
}

void Soldier::onControlGained() {
    playerControlled = 1;
    leader = nullptr;
    // With no leader and a fresh team number, the soldier heads a team of its own.
    teamNumber = world->soldiers.freeTeamNumber(this, 0);
    stopFiring();
    const Vec2 goal =
        locomotion->state() == LocomotionState::FollowingRoute ? body_.mover->position() : locomotion->target();
    // The goal has to be read before this assignment, because the assignment destroys the old
    // locomotion object.
    locomotion = std::make_unique<DirectLocomotion>(&body_, &moveFilter_);
    locomotion->goTo(goal);
    // The detector is switched on only in worlds that have one.
    if (world->mineDetector) mineDetector.enabled = 1;
}

void Soldier::onControlLost() {
    playerControlled = 0;
    gun.shotOwed = 0;  // the player's press, as the player's move orders, goes with the control
    // Player control drops direct steering and returns to path-finding locomotion over the spatial
    // index.
    locomotion = std::make_unique<PathLocomotion>(&body_, &world->spatialIndex, &moveFilter_);
    mineDetector.enabled = 0;
}

// Frees only the first follower found in world order. That follower gets its own team number,
// turns Free and records this soldier as avoided. Any other followers keep this soldier as leader.
void Soldier::splitTeam() {
    for (Soldier* s : world->soldiers.soldiers()) {
        if (s->leader != this) continue;
        s->leader = nullptr;
        s->teamNumber = world->soldiers.freeTeamNumber(s, 0);
        s->followState = FollowState::Free;
        s->avoided = this;
        return;
    }
}

// Maps the event to its list of sound ids and plays that set at the body. Any event not listed
// plays nothing.
void Soldier::say(VoiceEvent event) {
    static constexpr SoundId grenades[] = {1085, 1086, 1087};
    static constexpr SoundId money[] = {1089, 1090, 1091};
    static constexpr SoundId hint[] = {1088};
    static constexpr SoundId portable[] = {1092};
    static constexpr SoundId rankBoost[] = {1093};
    static constexpr SoundId timeFast[] = {1094};
    static constexpr SoundId timeSlow[] = {1095};
    SoundSet line;
    switch (event) {
    case VoiceEvent::Grenades: line = soundsOf(grenades); break;
    case VoiceEvent::Money: line = soundsOf(money); break;
    case VoiceEvent::Hint: line = soundsOf(hint); break;
    case VoiceEvent::Portable: line = soundsOf(portable); break;
    case VoiceEvent::RankBoost: line = soundsOf(rankBoost); break;
    case VoiceEvent::TimeFast: line = soundsOf(timeFast); break;
    case VoiceEvent::TimeSlow: line = soundsOf(timeSlow); break;
    default: return;
    }
    line.playAt(body_.position(), 1.0f);
}

// Stamps the request with the world time, which wantsToEnterVehicle reads later.
void Soldier::enterVehicle() { vehicleRequestTime = world->time; }

bool Soldier::wantsToEnterVehicle(float now) const {
    // A negative stamp means no request. For a request at 3.0, asking at 3.4 gives true and asking
    // at 3.5 gives false.
    return vehicleRequestTime >= 0.0f && now - vehicleRequestTime < vehicleRequestSeconds;
}

void Soldier::boardVehicle() {
    inVehicle_ = 1;
    gun.holdFire();
    // While aboard, the body is out of the spatial index. leaveVehicle adds it back as a dynamic
    // body.
    world->spatialIndex.remove(&body_);
}

void Soldier::leaveVehicle() {
    inVehicle_ = 0;
    world->spatialIndex.addDynamic(&body_);
}

void Soldier::leaveRaft() {
    // Does nothing when there is no raft. Otherwise the raft drops this soldier from its
    // passengers before the link is cleared.
    if (!raft) return;
    static_cast<Raft*>(raft)->removePassenger(this);
    raft = nullptr;
}

// Sprite 0 stands for nothing, so isCarrying(0) is false even when empty-handed.
bool Soldier::isCarrying(std::uint8_t spriteId) { return spriteId != 0 && spriteId == carried; }

bool Soldier::carry(Actor* item) {
    // Carries one item at a time, and only pickups. Only the pickup's sprite id is kept; the
    // pickup actor itself is not touched here.
    if (!item || carried || item->kind() != ActorKind::Pickup) return false;
    carried = static_cast<Pickup*>(item)->spriteId;
    carryTime = 0.0f;
    return true;
}

// A placed item falls 40 above the soldier as a new pickup, takeable at once.
bool Soldier::dropCarried(std::uint8_t spriteId, bool place) {
    // A spriteId of 0 drops whatever is carried. A different non-zero id refuses and keeps the
    // item.
    if (!carried || (spriteId != 0 && spriteId != carried)) return false;
    // The slot is emptied first, so when place is false the item is simply gone.
    const SpriteId item = std::exchange(carried, 0);
    if (!place) return true;
    const Vec2 position = body_.position();
    const LevelObject object{LevelObjectType::PickupPortable, 0, position.x, position.y - 40.0f, 0, item, {}};
    auto pickup = std::make_unique<PickupPortable>(*world, object);
    pickup->activate();
    world->addActor(std::move(pickup));
    return true;
}

void Soldier::speak(std::string_view text, float seconds) {
    // The text is split at '|'. The start and duration set here drive speechBubbleAlpha.
    speech = speechLines(text);
    speechStart = world->time;
    speechDuration = seconds;
}

void Soldier::throwGrenade() {
    static constexpr SoundId noGrenades[] = {1211, 1212};
    static constexpr SoundId throwSounds[] = {1045, 1046, 1047};
    const Vec2 position = body_.position();
    // With no grenades left and free grenades off, it plays the empty sound and throws nothing.
    if (world->grenades <= 0 && !world->freeGrenades) {
        soundsOf(noGrenades).playAt(position, 1.0f);
        return;
    }
    // The grenade starts 25 units from the soldier towards the aim. It lands near the aim,
    // scattered by the GrenadeSpread skill.
    const Vec2 start = pointTowards(position, gun.aim, 25.0f);
    const Vec2 target = jitterPoint(gun.aim, skills()[Skill::GrenadeSpread]);
    auto grenade = std::make_unique<Grenade>(*world, start, target);
    grenade->registerBody();
    world->addActor(std::move(grenade));
    soundsOf(throwSounds).playAt(position, 1.0f);
    // In free-grenades mode the count never goes down.
    if (!world->freeGrenades) world->grenades -= 1;
}
