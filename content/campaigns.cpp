/*
 * Defines the campaigns as a constant table of steps and answers two lookups over it. Three
 * helpers build the steps and differ only in the flags they set. Each campaign also carries a
 * marker scale and the route points of its map. findCampaign scans the table for an exact name,
 * and Campaign::isLastLevel walks a campaign's steps backward to its final level step. Every
 * string_view refers to a string literal, so the stored names outlive any caller.
 */
#include "content/campaigns.h"

#include <array>
#include <bit>

namespace {
// Fields follow CampaignEntry's order: level, scene, isScene, opening, hasBriefing. A plain level
// step therefore sets only hasBriefing, a scene step sets isScene and opening and stores its stage
// in the level field.
CampaignEntry level(std::string_view stem) { return {stem, {}, 0, 0, 1}; }
// A level step that starts without a briefing.
CampaignEntry unbriefed(std::string_view stem) { return {stem, {}, 0, 0, 0}; }
// A headquarters scene on its stage; it plays before the level step that follows it.
CampaignEntry scene(std::string_view stage, std::string_view script) { return {stage, script, 1, 1, 0}; }

// Thirty hand-placed points, then 28 more on the diagonal, for 58 in all; brimfall's list also has
// 58.
std::vector<Vec2> developerRoutePoints() {
    std::vector<Vec2> points = {
         {32, 36}, {46, 115}, {92.350006f, 69.92999f}, {147.26001f, 56.940063f}, {205.17001f, 69.84001f},
         {288.40997f, 58.480003f}, {377.60995f, 55.449993f}, {454.94003f, 43.929993f}, {488.07007f, 92.72001f},
         {389.29996f, 122.61f}, {282.95f, 138.76999f}, {201, 170}, {114.530014f, 166.58f}, {53.529984f, 213.34f},
         {95.03f, 295.95f}, {182.08f, 300.29f}, {257.38004f, 264.5f}, {359.74002f, 232.43001f},
         {439.40002f, 226.93001f}, {502.61002f, 183.98001f}, {539.64f, 122.33f}, {569.61f, 60.070007f},
         {652.55005f, 40.100006f}, {700.07007f, 98.490005f}, {640.09985f, 202.90997f}, {502.3f, 304.27f},
         {375.59998f, 322.16f}, {296.60992f, 344.36f}, {205.83987f, 394.53006f}, {118.79996f, 398.10034f},
    };
    // The rest lie on the diagonal.
    for (int k = 30; k < 58; ++k) points.push_back({8.0f * static_cast<float>(k), 8.0f * static_cast<float>(k)});
    // The loop covers k from 30 to 57, adding (240, 240) up to (456, 456) in steps of 8.
    return points;
}

// The table holds vectors, so it is built during dynamic initialisation, and developerRoutePoints
// runs then. markerScale is set with std::bit_cast from an integer, which fixes the float's exact
// bits; the two campaigns' patterns differ only in the lowest bit.
const std::array<Campaign, 2> campaigns = {{
    {"brimfall",
     {
         unbriefed("grass-tutorial"), scene("hq", "hq-plan9"), level("grass-positive-contact"),
         level("grass-join-the-army"), level("grass-sure-shot"), level("grass-2-02"),
         level("grass-first-day-in-the-mines"), scene("hq", "hq-minedetector"), level("grass-one-more-mission"),
         level("grass-pit-stop-boys"), level("grass-2-01"), scene("hq", "hq-equipment"),
         level("grass-cars-that-go-boom"), level("snow-found-my-rosebud"), level("snow-accept-my-sacrifice"),
         level("snow-gunz-yo"), level("grass-walk-this-way"), scene("hq-money", "hq-money1"), level("grass-2-03"),
         level("grass-2-06"), level("grass-2-25"), level("grass-2-22"), level("grass-stayin'-alive"),
         level("grass-2-24"), scene("hq", "hq-captured"), level("snow-if-i-should-fall-behind"),
         scene("hq", "hq-mutatesheep"), level("snow-little-creatures"), level("snow-against-robots"),
         scene("hq-weather", "hq-weather"), level("grass-lay-my-burden-down"), level("grass-2-04"),
         level("grass-batalla-grande"), level("grass-2-07"), level("grass-2-10"), level("grass-2-11"),
         level("grass-hold-on-to-your-genre"), level("grass-2-12"), level("grass-2-13"), level("grass-2-08"),
         level("grass-2-15"), level("sand-we-ate-sand"), level("sand-it's-tricky"), level("sand-boom-boom"),
         level("sand-desert-skies"), level("sand-dead-road"), level("sand-triple-trouble"), level("grass-2-16"),
         level("grass-2-17"), level("grass-new-shepherd-in-town"), level("grass-2-05"), level("grass-2-19"),
         level("grass-2-21"), level("grass-2-14"), level("grass-on-a-gravel-road"), level("grass-2-18"),
         level("grass-2-23"), level("grass-2-20"), level("grass-2-09"), scene("hq-score", "hq-mothership"),
         level("grass-take-me-to-your-leader-"),
     },
     std::bit_cast<float>(0x3F3FFFFEu),
     {
         {27, 53}, {90, 44}, {160.35f, 42.929993f}, {220.26001f, 41.940063f}, {277.17f, 59.84001f},
         {243.40997f, 112.48f}, {144.60995f, 103.45f}, {126.94003f, 153.93f}, {189.07007f, 175.72f},
         {258.29996f, 189.61f}, {384.95f, 214.76999f}, {456, 253}, {375.53003f, 276.58002f}, {257.52997f, 247.34f},
         {115.03003f, 217.95001f}, {61.080017f, 145.29001f}, {30.380005f, 193.5f}, {56.73999f, 255.43f},
         {150.40002f, 268.93f}, {258.61002f, 299.98f}, {439.64f, 310.33002f}, {535.61f, 263.07f},
         {521.55005f, 354.1f}, {238.07007f, 357.49f}, {166.09985f, 322.90997f}, {100.29999f, 311.27f},
         {39.599976f, 314.16f}, {28.609924f, 392.36f}, {98.839874f, 369.53006f}, {164.79996f, 394.10034f}, {292, 431},
         {402, 449}, {496, 473}, {614, 473}, {611, 151}, {480, 145}, {435, 73}, {535, 42}, {676, 43}, {741, 124},
         {757, 496}, {675, 524}, {570, 527}, {474, 520}, {404, 514}, {336, 491}, {256, 472}, {165, 466}, {78, 444},
         {31, 487}, {73, 525}, {142, 528}, {222, 525}, {192, 527}, {274, 528}, {602, 527}, {637, 524}, {456, 456},
     }},
    {"developer",
     {
         unbriefed("menu"), unbriefed("grass-tutorial"), level("grass-2-01"), level("grass-2-02"),
         level("grass-2-03"), level("grass-2-04"), level("grass-2-05"), level("grass-2-06"), level("grass-2-07"),
         level("grass-2-08"), level("grass-2-09"), level("grass-2-10"), level("grass-2-11"), level("grass-2-12"),
         level("grass-2-13"), level("grass-2-14"), level("grass-2-15"), level("grass-2-16"), level("grass-2-17"),
         level("grass-2-18"), level("grass-2-19"), level("grass-2-20"), level("grass-2-21"), level("grass-2-22"),
         level("grass-2-23"), level("grass-2-24"), level("grass-2-25"), scene("hq", "hq-plan9"),
         level("grass-positive-contact"), level("grass-join-the-army"), level("grass-sure-shot"),
         level("grass-first-day-in-the-mines"), scene("hq", "hq-minedetector"), level("grass-one-more-mission"),
         scene("hq", "hq-equipment"), level("grass-cars-that-go-boom"), level("grass-pit-stop-boys"),
         level("grass-walk-this-way"), level("grass-stayin'-alive"), level("snow-found-my-rosebud"),
         level("snow-accept-my-sacrifice"), level("snow-gunz-yo"), scene("hq", "hq-captured"),
         level("snow-if-i-should-fall-behind"), scene("hq", "hq-mutatesheep"), level("snow-little-creatures"),
         level("snow-against-robots"), level("sand-we-ate-sand"), level("sand-it's-tricky"), level("sand-boom-boom"),
         level("sand-desert-skies"), level("sand-dead-road"), level("sand-triple-trouble"),
         scene("hq-weather", "hq-weather"), level("grass-lay-my-burden-down"), level("grass-new-shepherd-in-town"),
         level("grass-hold-on-to-your-genre"), level("grass-batalla-grande"), level("grass-on-a-gravel-road"),
         scene("hq-score", "hq-mothership"), level("grass-take-me-to-your-leader-"),
     },
     std::bit_cast<float>(0x3F3FFFFFu),
     developerRoutePoints()},
}};
}  // namespace

// Scenes are skipped from the end, and the first level step found decides by exact comparison. In
// both campaigns "grass-take-me-to-your-leader-" gives true and any other stem false. A campaign
// with no steps, or with only scenes, gives false.
bool Campaign::isLastLevel(std::string_view stem) const {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        if (!step->isScene) return step->level == stem;
    return false;
}

// A linear scan of the two entries. The pointer refers into the constant table and so stays valid
// for the program's whole run.
const Campaign* findCampaign(std::string_view name) {
    for (const Campaign& campaign : campaigns)
         if (campaign.name == name) return &campaign;
    return nullptr;
}
