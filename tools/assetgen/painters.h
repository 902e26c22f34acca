// Every painter of the atlas frames, grouped by the file that draws them.
#pragma once

#include "tools/assetgen/canvas.h"

// art_terrain.cpp
void paintTile(Canvas&);  // a = tile id
// art_units.cpp
void paintAlien(Canvas&);    // a = direction (16), b = pose 0-4 (A-E)
void paintSoldier(Canvas&);  // a = direction (8), b = pose; b + 10 = wading
void paintSwimmer(Canvas&);  // a = direction (8)
void paintRobot(Canvas&);    // a = direction (8), b = pose
void paintSheep(Canvas&);    // a = direction (8), b = pose
void paintBrain(Canvas&);    // a = direction (16)
void paintOfficer(Canvas&);
// art_vehicles.cpp
void paintCar(Canvas&);         // a = direction (16), b = 0 orange, 1 white
void paintTankHull(Canvas&);    // a = direction (16)
void paintTankTurret(Canvas&);  // a = direction (16)
void paintTankShell(Canvas&);   // a = direction (16)
void paintPlane(Canvas&);
void paintRaft(Canvas&);
// art_houses.cpp
void paintHouse(Canvas&);  // a = style, b = 1 ruined
// art_buildings.cpp
void paintWall(Canvas&);      // a = 0 horizontal run, 1 vertical run, 2 end or corner
void paintFence(Canvas&);     // a = kind of pen piece
void paintSaucer(Canvas&);    // b = 1 gold
void paintSaucerWreck(Canvas&);
void paintTree(Canvas&);      // a = variant
// art_props.cpp
void paintBarrel(Canvas&);  // a = colour
void paintRock(Canvas&);
void paintTombstone(Canvas&);
void paintBlobTombstone(Canvas&);
void paintMushroom(Canvas&);
void paintWagon(Canvas&);
void paintSled(Canvas&);  // a = 0 wooden, 1 racing
void paintSnowman(Canvas&);
void paintSkull(Canvas&);
void paintSkeleton(Canvas&);
void paintRoadsign(Canvas&);
void paintMinefieldSign(Canvas&);
void paintMenhir(Canvas&);
void paintFlagpole(Canvas&);
void paintFlagpoleShadow(Canvas&);
void paintAirfieldLine(Canvas&);
void paintCrates(Canvas&);
void woodenCrate(cairo_t*, double x, double bottom, double width, double height);  // a lit crate standing on `bottom`
void paintCarpet(Canvas&);
void paintLamp(Canvas&);         // b = 1 lit
void paintLaserTurret(Canvas&);  // b = 1 wreck
void paintBattery(Canvas&);
void paintBatteryIcon(Canvas&);
void paintGrenadeCrate(Canvas&);
void paintHint(Canvas&);
void paintMoney(Canvas&);
void paintStopwatch(Canvas&);
void paintMedal(Canvas&);
void paintRankBadge(Canvas&);  // a = rank 0-6
void paintMineMarker(Canvas&);
void paintCheckpoint(Canvas&);  // a = animation position 0-13
void paintTeleport(Canvas&);    // a = brightness step 0-12
void paintDeadMarker(Canvas&);  // a = variant, b = animation frame
void paintBoard(Canvas&);
void paintSlide(Canvas&);  // a = slide 0-10
// art_decals.cpp
void paintSplat(Canvas&);  // a = 0 red blood, 1 alien green, 2 brain peach
void paintScorch(Canvas&);
void paintBurnHole(Canvas&);
void paintMudHole(Canvas&);
void paintRoadDash(Canvas&);  // a = 1 vertical
void paintShadow(Canvas&);    // soft dark ellipse filling the frame
void paintCloud(Canvas&);
void paintCloudShadow(Canvas&);
void paintChunk(Canvas&);  // a = material (art_decals.cpp: debris pieces)
// art_effects.cpp
void paintBrainShot(Canvas&);
void paintEnergyOrb(Canvas&);
void paintBullet(Canvas&);
void paintMuzzleFlash(Canvas&);
void paintGrenade(Canvas&);  // a = spin step 0-24
void paintGrenadeIcon(Canvas&);
void paintSnowflake(Canvas&);
void paintRain(Canvas&);
void paintRainbow(Canvas&);
void paintRobotBlast(Canvas&);
void paintDustPuff(Canvas&);
void paintFurPoint(Canvas&);  // a = depth 0 far - 3 near
void paintWaterRing(Canvas&); // a = 1 deep
void paintFlotsam(Canvas&);
void paintPool(Canvas&);
void paintImpactPuff(Canvas&);
void paintScuff(Canvas&);
void paintSpray(Canvas&);
void paintExplosion(Canvas&);  // a = variant 0-3
void paintFurBurst(Canvas&);
void paintSmoke(Canvas&);
void paintWheelDust(Canvas&);
void paintSplashRing(Canvas&);
void paintWhite(Canvas&);
// art_screens.cpp
void paintPanelPiece(Canvas&);   // a = piece
void paintBubblePiece(Canvas&);  // a = piece
void paintTitleBanner(Canvas&);
void paintMenuFiller(Canvas&);
void paintMenuLabel(Canvas&);  // a = 0 Start, 1 Credits, 2 Quit; b = highlighted
void paintMenuStrip(Canvas&);  // b = highlighted
void paintBriefing(Canvas&);
void paintCampaignTitle(Canvas&);
void paintCredits(Canvas&);
void paintCampaignMap(Canvas&);
void paintBackButton(Canvas&);  // b = hovered
void paintRouteDot(Canvas&);
void paintMapPin(Canvas&);  // a = 0 locked, 1 glowing, 2 brightest
void paintDoneFlag(Canvas&);
void paintMagnifier(Canvas&);

// The snow levels' whites and blues, shared by everything that stands in the snow.
inline const Colour snowWhite = rgb(246, 249, 253), snowShadow = rgb(172, 192, 218);

// Debris materials for paintChunk.
enum Material {
    alienFlesh, brainTissue, sheepWool, furTuft, brickRubble, carMetal, robotMetal,
    turretMetal, saucerSilver, saucerGold, tankMetal, earthClod, stoneRubble, peachGoo
};
