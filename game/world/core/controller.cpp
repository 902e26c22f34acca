/*
 * Passes the player's orders to the one controlled unit and does nothing while none is set; a
 * unit's own stop walks it to where it already stands. setControlled tells the old unit before the
 * new one.
 */
#include "game/world/core/controller.h"

#include "game/world/core/body.h"

void Controllable::stop() { moveTo(body()->position()); }

void Controller::setControlled(Controllable* unit) {
    if (controlled) controlled->onControlLost();
    controlled = unit;
    if (controlled) controlled->onControlGained();
}

void Controller::moveTo(Vec2 point) {
    if (controlled) controlled->moveTo(point);
}

void Controller::stop() {
    if (controlled) controlled->stop();
}

void Controller::aimAt(Vec2 point) {
    if (controlled) controlled->aimAt(point);
}

void Controller::startFiring() {
    if (controlled) controlled->startFiring();
}

void Controller::stopFiring() {
    if (controlled) controlled->stopFiring();
}

// False when no unit is controlled.
bool Controller::isFiring() { return controlled && controlled->isFiring(); }

void Controller::fireOnce() {
    if (controlled) controlled->fireOnce();
}

void Controller::throwGrenade() {
    if (controlled) controlled->throwGrenade();
}
