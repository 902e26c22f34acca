// The layout of the texture atlas: which picture each of the 911 frames and the
// 26 effect frames holds, its source size and where the object's position lies.
// Sizes follow the asset manifest; pivots are stored by the game's own tables,
// so here they only place the pictures.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/frame_spec.h"
#include "tools/assetgen/painters.h"

namespace {

using Frames = std::vector<FrameSpec>;

// A frame whose object position is at (ox, oy).
void put(Frames& f, int index, int w, int h, double ox, double oy, Painter p, int a = 0, int b = 0) {
    // at() bounds-checks the index. Calling put again on the same index overwrites these fields,
    // but it never touches extruded, trim, banded or black.
    FrameSpec& s = f.at(index);
    s.width = w;
    s.height = h;
    s.ox = ox;
    s.oy = oy;
    s.paint = p;
    s.a = a;
    s.b = b;
    // By default the footprint is the whole frame; placed() narrows it afterwards.
    s.footprint = {0, 0, double(w), double(h)};
}

void centred(Frames& f, int index, int w, int h, Painter p, int a = 0, int b = 0) {
    // For example a 36 x 34 alien frame puts the object at (18, 17).
    put(f, index, w, h, w / 2.0, h / 2.0, p, a, b);
}

// A frame given by the game's pivot (shift): the position lies at minus the pivot.
void pivoted(Frames& f, int index, double px, double py, int w, int h, Painter p, int a = 0, int b = 0) {
    // The game's pivots are mostly negative, so the position falls inside the frame: pivot (-17,
    // -31) in a 34 x 62 frame gives (17, 31). A positive pivot puts the position outside, as with
    // frame 835 (ox = -31).
    put(f, index, w, h, -px, -py, p, a, b);
}

// Debris pieces: pictures about twice their offset, centred on it.
void debris(Frames& f, int index, int px, int py, Material m, int piece = 0) {
    // An offset of (-10, -9) makes a 20 x 18 frame with the position at (10, 9), its middle. The
    // material goes to the painter as a and the piece number as b.
    put(f, index, -2 * px, -2 * py, -px, -py, paintChunk, m, piece);
}

// A placed object with a collision footprint (world units around the position).
void placed(Frames& f, int index, double px, double py, int w, int h, double scale,
            double x0, double x1, double y0, double y1, Painter p, int a = 0, int b = 0) {
    // Each world edge is divided by scale and shifted by the position. For frame 359 (pivot -128,
    // -80, scale 1.4), x0 = 128 - 91 / 1.4 = 63 and y1 = 80 + 57 / 1.4 ≈ 120.7.
    pivoted(f, index, px, py, w, h, p, a, b);
    // Painters draw the ground contact on the footprint: keep it inside the frame.
    f.at(index).footprint = {std::max(1.0, -px + x0 / scale), std::max(1.0, -py + y0 / scale),
                             std::min(w - 1.0, -px + x1 / scale), std::min(h - 1.0, -py + y1 / scale)};
}

// Opaque pictures and the pieces the game stretches or lays edge to edge.
void extruded(Frames& f, int index, int w, int h, Painter p, int a = 0, int b = 0) {
    // These frames are placed at the origin and skip free trimming, so their full rectangle stays
    // in the atlas.
    put(f, index, w, h, 0, 0, p, a, b);
    f.at(index).extruded = true;
}

void terrain(Frames& f) {
    // Tiles 0-39 keep their own frame numbers. Tiles 40-61 go to frames 613-634, and the painter
    // always gets the tile number as a.
    for (int tile = 0; tile < 62; ++tile) {
        int index = tile < 40 ? tile : tile + 573;
        // The last two tiles (frames 633 and 634) are 176 x 144; all the others are 256 x 256.
        if (tile < 60)
            extruded(f, index, 256, 256, paintTile, tile);
        else
            extruded(f, index, 176, 144, paintTile, tile);
    }
}

// Alien frames per direction (16) and pose A-E.
constexpr int alienFrames[16][5] = {
    {139, 78, 96, 113, 131}, {140, 79, 97, 114, 132}, {63, 80, 98, 115, 133}, {64, 81, 99, 116, 134},
    {65, 82, 100, 118, 135}, {66, 83, 101, 119, 136}, {67, 85, 102, 120, 137}, {68, 86, 103, 121, 138},
    {61, 69, 87, 104, 122},  {62, 70, 88, 105, 123},  {73, 71, 89, 107, 124},  {84, 72, 90, 108, 125},
    {95, 74, 91, 109, 126},  {106, 75, 92, 110, 127}, {117, 76, 93, 111, 129}, {128, 77, 94, 112, 130},
};

// Soldier frames per direction (8) and pose A-E, walking then wading.
constexpr int soldierWalk[8][5] = {
    {515, 514, 513, 511, 512}, {520, 519, 518, 516, 517}, {525, 524, 523, 521, 522}, {530, 529, 528, 526, 527},
    {535, 534, 533, 531, 532}, {540, 539, 538, 536, 537}, {545, 544, 543, 541, 542}, {550, 549, 548, 546, 547},
};
constexpr int soldierWade[8][5] = {
    {559, 558, 557, 555, 556}, {564, 563, 562, 560, 561}, {569, 568, 567, 565, 566}, {574, 573, 572, 570, 571},
    {579, 578, 577, 575, 576}, {584, 583, 582, 580, 581}, {600, 599, 598, 596, 597}, {605, 604, 603, 601, 602},
};

void units(Frames& f) {
    // Each alien frame passes its direction (0-15) as a and its pose (0-4) as b. The table maps
    // these to frame numbers that are not in order.
    for (int d = 0; d < 16; ++d)
        for (int pose = 0; pose < 5; ++pose) centred(f, alienFrames[d][pose], 36, 34, paintAlien, d, pose);
    for (int d = 0; d < 8; ++d) {
        for (int pose = 0; pose < 5; ++pose) {
            centred(f, soldierWalk[d][pose], 64, 64, paintSoldier, d, pose);
            // Wading frames pass pose + 10, so the painter sees b 0-4 for walking and 10-14 for
            // wading.
            centred(f, soldierWade[d][pose], 64, 64, paintSoldier, d, pose + 10);
            // Robots fill frames 870-909 and sheep fill 670-709, five consecutive frames per
            // direction.
            centred(f, 870 + 5 * d + pose, 56, 56, paintRobot, d, pose);
            centred(f, 670 + 5 * d + pose, 48, 48, paintSheep, d, pose);
        }
        // Swimmers (588-595) get an explicit position that is also the middle of their 36 x 32
        // frame.
        put(f, 588 + d, 36, 32, 18, 16, paintSwimmer, d);
    }
    constexpr int brainFrames[16] = {206, 207, 194, 195, 196, 197, 198, 199, 192, 193, 200, 201, 202, 203, 204, 205};
    // The brain's frames run out of order, so this table maps direction to frame.
    for (int d = 0; d < 16; ++d) centred(f, brainFrames[d], 160, 160, paintBrain, d);
    pivoted(f, 508, -17, -31, 34, 62, paintOfficer);
}

void vehicles(Frames& f) {
    for (int d = 0; d < 16; ++d) {
        // Direction 0 uses the game's own pivot and a narrower frame. For the car this still lands
        // at the middle (27, 32); for the hull it lands at (28, 24), above the middle of its 56 x
        // 64 frame.
        if (d == 0) {
            pivoted(f, 247, -27, -32, 54, 64, paintCar, 0, 0);
            pivoted(f, 263, -27, -32, 54, 64, paintCar, 0, 1);
            pivoted(f, 754, -28, -24, 56, 64, paintTankHull, 0);
        } else {
            centred(f, 247 + d, 64, 64, paintCar, d, 0);
            centred(f, 263 + d, 64, 64, paintCar, d, 1);
            centred(f, 754 + d, 96, 96, paintTankHull, d);
        }
        // Turrets (738-753) and shells (848-863) need no special first direction.
        centred(f, 738 + d, 64, 64, paintTankTurret, d);
        centred(f, 848 + d, 16, 16, paintTankShell, d);
    }
    centred(f, 150, 64, 48, paintPlane);
    pivoted(f, 496, -55, -12, 110, 92, paintRaft);
}

void buildings(Frames& f) {
    struct Row {
        int frame, ruin;
        double px, py, rpx, rpy;
        int w, h, rw, rh;
        double scale, x0, x1, y0, y1;
    };
    // Each row is one building style. The intact frame takes frame/px/py/w/h, and the ruin takes
    // ruin/rpx/rpy/rw/rh. Both share one scale and one world footprint.
    constexpr Row rows[] = {
        {408, 409, -256, -224, -192, -37, 512, 320, 352, 158, 1, -106, 119, -32, 80},
        {359, 394, -128, -80, -106, -71, 256, 128, 195, 152, 1.4, -91, 69, -46, 57},
        {387, 395, -104, -88, -136, -50, 208, 144, 272, 138, 1, -96, 96, -16, 48},
        {388, 396, -88, -88, -120, -50, 208, 144, 272, 138, 1, -80, 112, -16, 48},
        {389, 397, -72, -81, -104, -47, 170, 130, 234, 128, 1, -64, 90, -16, 41},
        {390, 398, -120, -152, -152, -85, 256, 240, 320, 205, 1, -112, 128, -32, 80},
        {391, 399, -94, -88, -126, -40, 208, 176, 272, 160, 1, -86, 106, 0, 80},
        {392, 400, -103, -207, -135, -128, 225, 282, 289, 235, 1.3, -123, 148, -86, 86},
        {393, 401, -127, -318, -159, -211, 255, 374, 319, 299, 1, -119, 120, -131, 48},
    };
    for (int style = 0; style < 9; ++style) {
        const Row& r = rows[style];
        // The same world footprint is converted with each frame's own pivot, so intact and ruin
        // put the ground contact at different texels. b tells the painter 0 for intact and 1 for
        // ruin.
        placed(f, r.frame, r.px, r.py, r.w, r.h, r.scale, r.x0, r.x1, r.y0, r.y1, paintHouse, style, 0);
        placed(f, r.ruin, r.rpx, r.rpy, r.rw, r.rh, r.scale, r.x0, r.x1, r.y0, r.y1, paintHouse, style, 1);
    }
    f.at(408).trimX = 3;  // the game states the manor's trimmed offsets
    f.at(408).trimY = 6;

    // The clamp matters here: with pivot 0, x0 = -2 would fall left of the frame and is raised to
    // 1. The loop below then widens it to the full frame width.
    placed(f, 829, 0, 0, 256, 48, 1, -2, 253, 1, 38, paintWall, 0);
    placed(f, 830, 0, 0, 256, 48, 1, -1, 254, 2, 39, paintWall, 0);
    for (int run : {829, 830}) {  // wall runs are laid end to end: drawn across the whole frame
        f.at(run).extruded = true;
        f.at(run).footprint.x0 = 0;
        f.at(run).footprint.x1 = f.at(run).width;
    }
    // a is the wall kind: 0 for the two end-to-end runs, and 1 or 2 for the other pieces.
    placed(f, 831, -39, -27, 70, 62, 1, -31, 23, -19, 27, paintWall, 2);
    placed(f, 832, -38, -24, 78, 60, 1, -30, 32, -16, 28, paintWall, 2);
    placed(f, 833, -28, -18, 49, 76, 1, -20, 13, -10, 50, paintWall, 1);
    placed(f, 834, -19, -10, 44, 90, 1, -11, 17, -2, 72, paintWall, 1);
    placed(f, 835, 31, -10, 44, 264, 1, 39, 67, -2, 246, paintWall, 1);
    placed(f, 836, -25, -21, 72, 79, 1, -17, 39, -13, 50, paintWall, 2);
    placed(f, 837, -48, -20, 74, 76, 1, -40, 18, -12, 48, paintWall, 2);
    placed(f, 838, -30, -8, 76, 90, 1, -22, 38, 0, 74, paintWall, 2);
    placed(f, 839, -56, -8, 78, 89, 1, -48, 14, 0, 73, paintWall, 2);

    placed(f, 669, -159, -32, 320, 64, 1, -126, 124, -24, 4, paintFence, 0);
    placed(f, 327, -28, -249, 57, 282, 1, -20, 20, -217, 24, paintFence, 1);
    placed(f, 328, -54, -57, 104, 147, 1, -46, 42, -25, 81, paintFence, 2);
    placed(f, 329, -136, -57, 256, 82, 1, -128, 112, -25, 17, paintFence, 3);
    placed(f, 330, -39, -59, 86, 70, 1, -31, 38, -26, 3, paintFence, 4);

    // Frames 653 and 651 are the two saucers (b 0 and 1), and 652 and 650 are their wrecks.
    placed(f, 653, -288, -160, 576, 360, 1, -191, 194, -82, 166, paintSaucer, 0, 0);
    placed(f, 651, -288, -160, 576, 352, 1, -208, 208, -96, 176, paintSaucer, 0, 1);
    // A positive pivot y of 32 puts the position 32 texels above the frame top. The footprint
    // still lands inside, starting at y = -32 + 34 = 2.
    placed(f, 652, -232, 32, 456, 176, 1, -189, 180, 34, 163, paintSaucerWreck, 0, 0);
    placed(f, 650, -207, 16, 424, 200, 1, -170, 176, 48, 173, paintSaucerWreck, 0, 1);

    // Each tree shape passes its own a (0-5), with its frame number running in the same order.
    placed(f, 321, -57, -85, 112, 157, 1, -49, 47, 0, 64, paintTree, 0);
    placed(f, 322, -64, -101, 128, 157, 1, -56, 56, -16, 48, paintTree, 1);
    placed(f, 323, -33, -120, 64, 157, 1, -25, 23, -35, 29, paintTree, 2);
    placed(f, 324, -33, -104, 59, 192, 1, -25, 18, 0, 80, paintTree, 3);
    placed(f, 325, -48, -99, 128, 181, 1, -40, 72, -1, 74, paintTree, 4);
    placed(f, 326, -62, -117, 136, 175, 1, -54, 66, -22, 50, paintTree, 5);
}

void props(Frames& f) {
    // Each repeated prop passes k as a, so frames with the same size and pivot still get distinct
    // pictures.
    for (int k = 0; k < 3; ++k) placed(f, 141 + k, -42, -22, 84, 64, 1, -19, 22, -8, 33, paintBarrel, k);
    placed(f, 428, -46, -47, 94, 78, 1, -38, 40, -18, 23, paintMinefieldSign);
    placed(f, 429, -52, -37, 102, 88, 1, -44, 42, -5, 43, paintMenhir);
    for (int k = 0; k < 4; ++k) placed(f, 430 + k, -24, -59, 48, 73, 1, -16, 16, -35, 6, paintTombstone, k);
    placed(f, 434, -23, -33, 42, 53, 1, -14, 11, -13, 11, paintMushroom, 0);
    // At scale 0.7 the footprint spreads out: x0 = 28 - 14 / 0.7 = 8 and x1 = 28 + 18 / 0.7 ≈
    // 53.7.
    placed(f, 435, -28, -53, 62, 93, 0.7, -14, 18, -14, 22, paintMushroom, 1);
    // The three small mushrooms continue a from 2, after the two above.
    for (int k = 0; k < 3; ++k) placed(f, 436 + k, -21, -30, 40, 50, 1, -12, 11, -11, 11, paintMushroom, 2 + k);
    placed(f, 439, -40, -41, 106, 97, 1, -32, 58, -6, 48, paintWagon);
    placed(f, 440, -55, -24, 105, 91, 1, -47, 42, 9, 59, paintSled, 0);
    placed(f, 441, -36, -10, 72, 54, 1, -28, 28, 11, 36, paintSled, 1);
    placed(f, 448, -37, -43, 77, 73, 1, -29, 32, -16, 22, paintSnowman);
    placed(f, 449, -40, -42, 80, 70, 1, -32, 32, -16, 20, paintRock, 0);
    placed(f, 450, -42, -46, 83, 81, 1, -34, 33, -16, 27, paintRock, 1);
    placed(f, 451, -51, -44, 95, 84, 1, -43, 36, -13, 32, paintRock, 2);
    placed(f, 452, -40, -30, 80, 64, 1, -32, 32, -6, 26, paintRock, 3);
    placed(f, 453, -35, -26, 73, 55, 1, -27, 30, -5, 21, paintRock, 4);
    // The road sign, skulls and skeletons use scales below 1, so their world footprints cover more
    // texels than their numbers.
    placed(f, 454, -50, -106, 99, 164, 0.7, -29, 28, -34, 35, paintRoadsign);
    for (int k = 0; k < 3; ++k) placed(f, 455 + k, -45, -75, 84, 117, 0.6, -22, 18, -20, 20, paintSkull, k);
    for (int k = 0; k < 3; ++k) placed(f, 458 + k, -31, -82, 98, 113, 0.6, -13, 35, -25, 13, paintSkeleton, k);
    pivoted(f, 461, -48, -40, 96, 80, paintAirfieldLine);
    pivoted(f, 462, -64, -72, 128, 112, paintCrates);
    pivoted(f, 463, -150, -20, 300, 40, paintFlagpoleShadow);
    placed(f, 297, -30, -288, 60, 306, 1, -16, 16, -48, 16, paintFlagpole);
    pivoted(f, 286, -16, -32, 32, 40, paintBlobTombstone);
    pivoted(f, 287, -64, -16, 128, 160, paintCarpet);
    pivoted(f, 229, -42, -28, 84, 56, paintLamp, 0, 0);
    pivoted(f, 230, -43, -28, 84, 56, paintLamp, 0, 1);
    placed(f, 385, -80, -18, 160, 80, 1, -26, 24, 0, 50, paintLaserTurret, 0, 0);
    placed(f, 386, -80, -12, 160, 80, 1, -26, 24, 0, 50, paintLaserTurret, 0, 1);
    placed(f, 242, -35, -23, 78, 62, 0.7, -27, 27, -14, 24, paintBattery);
    pivoted(f, 241, -24, -25, 48, 50, paintBatteryIcon);
    pivoted(f, 284, -42, -23, 84, 46, paintGrenadeCrate);
    pivoted(f, 358, -34, -21, 68, 42, paintHint);
    pivoted(f, 427, -32, -16, 64, 32, paintMoney);
    for (int k = 0; k < 4; ++k) pivoted(f, 480 + k, -24, -16, 48, 32, paintStopwatch, k);
    pivoted(f, 499, -23, -26, 46, 52, paintMedal);
    for (int rank = 0; rank < 7; ++rank) centred(f, 500 + rank, 32, 32, paintRankBadge, rank);
    pivoted(f, 424, -15, -10, 30, 20, paintMineMarker);
    // The frame numbers are listed in the order the painter counts them, so the k passed as a is
    // not the frame order.
    constexpr int checkpoint[14] = {466, 467, 472, 473, 474, 475, 476, 477, 478, 479, 468, 469, 470, 471};
    for (int k = 0; k < 14; ++k) centred(f, checkpoint[k], 32, 32, paintCheckpoint, k);
    constexpr int teleport[13] = {773, 774, 778, 779, 780, 781, 782, 783, 784, 785, 775, 776, 777};
    for (int k = 0; k < 13; ++k) {
        // The teleport pivot's y shifts by frame group: -52 for k 0-4, -51 for k 5-9 and -49 for k
        // 10-12.
        int shiftY = k < 5 ? -52 : (k < 10 ? -51 : -49);
        pivoted(f, teleport[k], -48, shiftY, 96, 100, paintTeleport, k);
    }
    constexpr int marker0[10] = {798, 799, 810, 811, 812, 813, 814, 815, 816, 817};
    // Dead markers pass the marker set as a and the step as b: set 0 has 10 frames from this
    // table, and set 1 has 9 consecutive frames, 800-808.
    for (int k = 0; k < 10; ++k) pivoted(f, marker0[k], -26, -54, 52, 60, paintDeadMarker, 0, k);
    for (int k = 0; k < 9; ++k) pivoted(f, 800 + k, -26, -54, 52, 60, paintDeadMarker, 1, k);
    pivoted(f, 182, -203, -52, 406, 150, paintBoard);
    struct Slide {
        int frame, sx, sy;
    };
    constexpr Slide slides[11] = {{171, -43, -36}, {172, -40, -36}, {174, -38, -34}, {175, -32, -32},
                                  {176, -32, -31}, {177, -38, -36}, {178, -48, -39}, {179, -51, -37},
                                  {180, -48, -33}, {181, -48, -41}, {173, -25, -37}};
    // As with debris, each slide frame is twice its shift's magnitude in each direction, so the
    // position sits at its middle. Frame 173 comes last so that it gets k = 10.
    for (int k = 0; k < 11; ++k)
        pivoted(f, slides[k].frame, slides[k].sx, slides[k].sy, -2 * slides[k].sx, -2 * slides[k].sy, paintSlide, k);
}

void decals(Frames& f) {
    // Remains and level decals: {frame, pivot, size, colour}
    struct Splat {
        int frame, px, py, w, h, colour;
    };
    constexpr Splat splats[] = {
        {159, -16, -16, 32, 32, 1}, {160, -16, -16, 32, 32, 1}, {161, -12, -12, 24, 24, 1},
        {162, -16, -16, 32, 32, 1}, {163, -32, -24, 64, 48, 1}, {164, -16, -16, 32, 32, 1},
        {165, -12, -12, 24, 24, 0}, {166, -24, -20, 48, 40, 0}, {168, -20, -16, 40, 32, 0},
        {169, -12, -12, 24, 24, 2}, {170, -16, -16, 32, 32, 2}, {285, -32, -24, 64, 48, 2},
    };
    // The last field goes to paintSplat as a, picking one of three colour values 0-2.
    for (const Splat& s : splats) pivoted(f, s.frame, s.px, s.py, s.w, s.h, paintSplat, s.colour);
    // Frame 167 has an odd height (17), so its middle is set by hand at y = 8.5.
    put(f, 167, 16, 17, 8, 8.5, paintSplat, 0);
    constexpr int goo[6][2] = {{14, 12}, {16, 12}, {20, 18}, {10, 16}, {16, 14}, {14, 12}};
    // Goo blobs all use colour 2 and differ only in size.
    for (int k = 0; k < 6; ++k) centred(f, 43 + k, goo[k][0], goo[k][1], paintSplat, 2);
    pivoted(f, 293, -79, -78, 158, 156, paintScorch, 0);
    // Frame 293 alone passes a = 0 with its own pivot. Frames 288-291 pass a 1-4 and are centred.
    for (int k = 0; k < 4; ++k) centred(f, 288 + k, 160, 160, paintScorch, k + 1);
    pivoted(f, 369, -9, -9, 18, 18, paintBurnHole);
    // Road dashes come in two shapes, a 0 (64 x 10) and a 1 (8 x 36), each with four variants in
    // b.
    for (int k = 0; k < 4; ++k) centred(f, 298 + k, 64, 10, paintRoadDash, 0, k);
    for (int k = 0; k < 4; ++k) centred(f, 302 + k, 8, 36, paintRoadDash, 1, k);
    constexpr int mud[6][2] = {{64, 48}, {56, 40}, {72, 52}, {48, 40}, {64, 56}, {80, 48}};
    for (int k = 0; k < 6; ++k) centred(f, 306 + k, mud[k][0], mud[k][1], paintMudHole, k);
    // Shadows: soft dark ellipses, centred.
    constexpr int shadows[12][3] = {{144, 32, 24}, {145, 32, 20}, {147, 16, 12}, {148, 10, 8},
                                    {149, 16, 16}, {151, 24, 16}, {152, 32, 24}, {153, 12, 8},
                                    {155, 32, 20}, {156, 32, 24}, {157, 24, 16}, {158, 32, 32}};
    // Each row is {frame, width, height}; all are painted by the same painter, with no parameters.
    for (const auto& s : shadows) centred(f, s[0], s[1], s[2], paintShadow);
    centred(f, 844, 12, 12, paintShadow);
    // Frames 280/282 are the two clouds and 281/283 their shadows. screens() later marks the
    // shadows black.
    centred(f, 280, 180, 160, paintCloud, 0);
    centred(f, 282, 180, 160, paintCloud, 1);
    centred(f, 281, 102, 90, paintCloudShadow, 0);
    centred(f, 283, 102, 90, paintCloudShadow, 1);
}

void debrisPieces(Frames& f) {
    constexpr int alien[10][2] = {{-10, -9}, {-5, -9}, {-6, -10}, {-9, -9}, {-8, -10},
                                  {-8, -10}, {-7, -11}, {-5, -9}, {-8, -9}, {-7, -8}};
    // The piece number reaches the painter only for the groups that pass one. Brain, fur, saucer,
    // sheep, clod and stone pieces all pass b = 0 and differ only in size and position.
    for (int k = 0; k < 10; ++k) debris(f, 51 + k, alien[k][0], alien[k][1], alienFlesh, k);
    constexpr int brain[9][2] = {{-24, -24}, {-16, -32}, {-35, -13}, {-17, -17}, {-19, -17},
                                 {-15, -22}, {-15, -18}, {-14, -16}, {-25, -22}};
    for (int k = 0; k < 9; ++k) debris(f, 183 + k, brain[k][0], brain[k][1], brainTissue);
    constexpr int rubble[11][3] = {{218, -9, -28}, {219, -16, -16}, {221, -12, -16}, {222, -36, -14},
                                   {223, -11, -13}, {224, -11, -21}, {225, -17, -15}, {226, -13, -20},
                                   {227, -13, -22}, {228, -13, -28}, {220, -16, -29}};
    // The piece number comes from the frame number, not the row, so frame 220 (listed last) gets
    // piece 2.
    for (const auto& r : rubble) debris(f, r[0], r[1], r[2], brickRubble, r[0] - 218);
    constexpr int car[4][2] = {{-12, -12}, {-13, -12}, {-13, -13}, {-12, -20}};
    for (int k = 0; k < 4; ++k) debris(f, 243 + k, car[k][0], car[k][1], carMetal, k);
    constexpr int fur[5][2] = {{-18, -38}, {-14, -10}, {-20, -22}, {-49, -25}, {-23, -27}};
    for (int k = 0; k < 5; ++k) debris(f, 312 + k, fur[k][0], fur[k][1], furTuft);
    constexpr int turret[8][2] = {{-12, -12}, {-9, -23}, {-9, -18}, {-9, -12},
                                  {-6, -13},  {-10, -11}, {-12, -19}, {-5, -6}};
    for (int k = 0; k < 8; ++k) debris(f, 377 + k, turret[k][0], turret[k][1], turretMetal, k);
    constexpr int robot[6][2] = {{-11, -16}, {-9, -16}, {-7, -9}, {-8, -9}, {-10, -12}, {-12, -14}};
    for (int k = 0; k < 6; ++k) debris(f, 607 + k, robot[k][0], robot[k][1], robotMetal, k);
    constexpr int silver[8][2] = {{-32, -48}, {-28, -39}, {-32, -32}, {-16, -28},
                                  {-26, -32}, {-28, -23}, {-40, -20}, {-32, -26}};
    for (int k = 0; k < 8; ++k) debris(f, 635 + k, silver[k][0], silver[k][1], saucerSilver);
    constexpr int gold[7][2] = {{-26, -51}, {-30, -36}, {-32, -32}, {-20, -27}, {-28, -36}, {-40, -19}, {-31, -27}};
    for (int k = 0; k < 7; ++k) debris(f, 643 + k, gold[k][0], gold[k][1], saucerGold);
    constexpr int sheep[8][2] = {{-6, -6}, {-6, -5}, {-7, -7}, {-6, -6}, {-5, -4}, {-4, -5}, {-7, -6}, {-5, -5}};
    for (int k = 0; k < 8; ++k) debris(f, 658 + k, sheep[k][0], sheep[k][1], sheepWool);
    constexpr int tank[11][3] = {{727, -9, -9}, {728, -8, -8}, {730, -9, -7}, {731, -11, -9},
                                 {732, -8, -7}, {733, -7, -5}, {734, -9, -9}, {735, -7, -10},
                                 {736, -9, -8}, {737, -9, -10}, {729, -6, -12}};
    // Tank pieces also count from their frame number: 729 gets piece 2.
    for (const auto& t : tank) debris(f, t[0], t[1], t[2], tankMetal, t[0] - 727);
    constexpr int clods[4][2] = {{-31, -18}, {-24, -22}, {-18, -24}, {-23, -24}};
    for (int k = 0; k < 4; ++k) debris(f, 786 + k, clods[k][0], clods[k][1], earthClod);
    constexpr int stones[8][2] = {{-16, -16}, {-32, -16}, {-23, -21}, {-16, -18},
                                  {-18, -18}, {-18, -18}, {-27, -18}, {-28, -25}};
    for (int k = 0; k < 8; ++k) debris(f, 790 + k, stones[k][0], stones[k][1], stoneRubble);
}

void effectsInAtlas(Frames& f) {
    centred(f, 40, 20, 20, paintBrainShot);
    centred(f, 370, 16, 16, paintEnergyOrb);
    centred(f, 843, 16, 16, paintBullet);
    constexpr int flashShiftX[4] = {-16, -16, -15, -16};
    // The four muzzle flashes share y = -27 but not x: the third is shifted one texel.
    for (int k = 0; k < 4; ++k) pivoted(f, 444 + k, flashShiftX[k], -27, 32, 36, paintMuzzleFlash, k);
    constexpr int spin[25] = {331, 332, 343, 349, 350, 351, 352, 353, 354, 355, 333, 334, 335,
                              336, 337, 338, 339, 340, 341, 342, 344, 345, 346, 347, 348};
    // Listed in the painter's order k, not by frame number.
    for (int k = 0; k < 25; ++k) centred(f, spin[k], 16, 16, paintGrenade, k);
    centred(f, 847, 24, 32, paintGrenadeIcon);
    centred(f, 724, 32, 32, paintSnowflake);
    centred(f, 498, 12, 60, paintRain);
    pivoted(f, 497, -96, 0, 192, 256, paintRainbow);
    centred(f, 726, 162, 162, paintRobotBlast);
    constexpr int dust[3][2] = {{-20, -19}, {-21, -21}, {-22, -23}};
    // Like debris, each dust frame is twice its shift's magnitude in each direction, centring the
    // position.
    for (int k = 0; k < 3; ++k) pivoted(f, 770 + k, dust[k][0], dust[k][1], -2 * dust[k][0], -2 * dust[k][1], paintDustPuff, k);
    for (int k = 0; k < 4; ++k) centred(f, 317 + k, 40, 40, paintFurPoint, k);
    centred(f, 841, 48, 48, paintWaterRing, 0);
    centred(f, 842, 48, 48, paintWaterRing, 1);
    pivoted(f, 840, -60, -53, 120, 106, paintFlotsam);
    // Frame 910, a 16 x 16 white square, is the last atlas index.
    extruded(f, 910, 16, 16, paintWhite);
}

void screens(Frames& f) {
    // Panel pieces in slot order: bottom edge, centre, bottom-left, top-left, left edge,
    // bottom-right, top-right, right edge, top edge.
    constexpr int panel[9][3] = {{232, 8, 8}, {233, 8, 8}, {234, 8, 8}, {235, 8, 8}, {236, 8, 4},
                                 {237, 8, 8}, {238, 8, 8}, {239, 8, 4}, {240, 8, 8}};
    // k is the slot order given above, and the painter reads it as a. The edge pieces are 8 x 4,
    // and all others are 8 x 8.
    for (int k = 0; k < 9; ++k) extruded(f, panel[k][0], panel[k][1], panel[k][2], paintPanelPiece, k);
    // Bubble pieces: tail, body, bottom edge, bottom-left, left edge, top-left, top edge,
    // top-right, right edge, bottom-right.
    constexpr int bubble[10][3] = {{213, 51, 52}, {209, 24, 24}, {208, 8, 24}, {210, 24, 24}, {212, 24, 16},
                                   {211, 24, 24}, {217, 24, 24}, {215, 24, 24}, {216, 24, 16}, {214, 24, 24}};
    // k follows the piece order above, with the tail (51 x 52) first.
    for (int k = 0; k < 10; ++k) extruded(f, bubble[k][0], bubble[k][1], bubble[k][2], paintBubblePiece, k);
    extruded(f, 360, 512, 91, paintTitleBanner);
    extruded(f, 361, 16, 16, paintMenuFiller);
    // Menu labels pass the label as a (0-2) and two variants as b; the first label is wider (162
    // versus 126).
    extruded(f, 362, 162, 38, paintMenuLabel, 0, 0);
    extruded(f, 363, 162, 38, paintMenuLabel, 0, 1);
    extruded(f, 364, 126, 38, paintMenuLabel, 1, 0);
    extruded(f, 365, 126, 38, paintMenuLabel, 1, 1);
    extruded(f, 366, 126, 38, paintMenuLabel, 2, 0);
    extruded(f, 367, 126, 38, paintMenuLabel, 2, 1);
    // The four strips pass the strip as a and the height variant as b (59 or 38 rows).
    extruded(f, 368, 4, 59, paintMenuStrip, 0, 0);
    extruded(f, 371, 4, 38, paintMenuStrip, 0, 1);
    extruded(f, 372, 4, 59, paintMenuStrip, 1, 0);
    extruded(f, 373, 4, 38, paintMenuStrip, 1, 1);
    // Stretched across the menu, and all but their rule transparent.
    for (int index : {368, 371, 372, 373}) f.at(index).banded = true;
    // The clouds' shadows, magnified over most of the picture.
    for (int index : {281, 283}) f.at(index).black = true;
    // Full-screen 800 x 600 pictures are extruded, so they keep their whole rectangle.
    extruded(f, 374, 800, 600, paintBriefing);
    // Unlike the extruded screens, these are put at (0, 0) without the flag and are trimmed
    // freely.
    put(f, 375, 168, 33, 0, 0, paintCampaignTitle);
    put(f, 376, 512, 256, 0, 0, paintCredits);
    centred(f, 410, 16, 21, paintBackButton, 0, 0);
    centred(f, 411, 16, 21, paintBackButton, 0, 1);
    // The route dot, pins, flag and magnifier give their position explicitly, since it is neither
    // the middle nor the origin.
    put(f, 412, 9, 8, 4, 4, paintRouteDot);
    put(f, 413, 86, 93, 36, 54, paintMapPin, 0);
    put(f, 414, 86, 93, 35, 52, paintMapPin, 1);
    put(f, 415, 86, 93, 40, 59, paintMapPin, 2);
    put(f, 416, 71, 70, 13, 60, paintDoneFlag);
    put(f, 417, 215, 240, 59, 105, paintMagnifier);
    extruded(f, 418, 800, 600, paintCampaignMap);
}

}  // namespace

std::vector<FrameSpec> atlasFrameSpecs() {
    // Starts with 911 default specs. Any index no group below sets stays a 1 x 1 frame with no
    // painter.
    Frames f(911);
    terrain(f);
    units(f);
    vehicles(f);
    buildings(f);
    props(f);
    decals(f);
    debrisPieces(f);
    effectsInAtlas(f);
    // screens() must run after decals(): it sets black on the cloud shadows, which decals()
    // places. Since put() never clears these flags, the order would matter only if a later group
    // put these frames again.
    screens(f);
    return f;
}

std::vector<FrameSpec> effectFrameSpecs() {
    // Indices 8-10, 16 and 22 are never set, so they stay 1 x 1 frames with no painter.
    Frames f(26);
    // Pools, the impact puff and the sprays place the position at the bottom middle of the frame,
    // for example (64, 128) in a 128 x 128 pool. The effects below are centred.
    for (int k = 0; k < 7; ++k) put(f, k, 128, 128, 64, 128, paintPool, k);
    put(f, 7, 24, 24, 12, 24, paintImpactPuff);
    centred(f, 11, 64, 16, paintScuff);
    for (int k = 0; k < 4; ++k) put(f, 12 + k, 64, 96, 32, 96, paintSpray, k);
    for (int k = 0; k < 4; ++k) centred(f, 17 + k, 256, 256, paintExplosion, k);
    centred(f, 21, 256, 256, paintFurBurst);
    centred(f, 23, 128, 128, paintSmoke);
    centred(f, 24, 128, 128, paintWheelDust);
    centred(f, 25, 256, 256, paintSplashRing);
    return f;
}
