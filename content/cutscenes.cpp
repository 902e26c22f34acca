/*
 * Builds the catalogue of cut-scene scripts and looks them up by name. Each shot builder starts
 * from a default CutsceneShot and sets only the fields its kind uses: dialogue, caption, camera
 * hold, recording, or a raw kind with stored values. remark, exchange and byCastId all go through
 * squad, and byCastId differs only by setting explicitCast. scene and headquarters fix the
 * script's four flag fields in the order the aggregate declares them. findCutscene searches the
 * catalogue linearly and returns a pointer to the first script whose name matches, or null.
 */
#include "content/cutscenes.h"

#include <algorithm>

namespace {
// Squad members' talk: the speaker slots are bound to the soldier under control and
// the soldiers of its team or near it; cast ids are not used.
CutsceneShot squad(float start, std::string_view dialogue, std::vector<CastEntry> cast) {
    // explicitCast keeps its default here, which is what leaves the cast ids unused. Each
    // CastEntry pairs a speaker slot with a cast id, as the calls {{0, officer}, {1, soldier}}
    // show.
    CutsceneShot shot;
    shot.kind = CutsceneShotKind::Dialogue;
    shot.start = start;
    shot.dialogue = dialogue;
    shot.cast = std::move(cast);
    return shot;
}
// One speaker: the soldier under control.
CutsceneShot remark(float start, std::string_view dialogue) { return squad(start, dialogue, {{0, 0}}); }
// Two speakers: the soldier under control, then another of the squad.
CutsceneShot exchange(float start, std::string_view dialogue) { return squad(start, dialogue, {{0, 0}, {1, 0}}); }

// Each slot bound to the actor with the given cast id.
CutsceneShot byCastId(float start, std::string_view dialogue, std::vector<CastEntry> cast) {
    // Example: "in-nohills" binds slot 0 to cast id 3 and slot 1 to cast id 4 instead of to the
    // squad.
    CutsceneShot shot = squad(start, dialogue, std::move(cast));
    shot.explicitCast = 1;
    return shot;
}

// A caption runs from start for the given seconds. "nowsaucers" shows its two captions over 1 to 5
// s and 5 to 9 s, ending at the script's nine-second duration.
CutsceneShot caption(float start, std::string_view text, float seconds) {
    CutsceneShot shot;
    shot.kind = CutsceneShotKind::Caption;
    shot.start = start;
    shot.caption = text;
    shot.captionSeconds = seconds;
    return shot;
}

// The point is set together with holdCamera = 1. headquarters passes only an x, so y is always 0
// there.
CutsceneShot cameraHold(float start, Vec2 point) {
    CutsceneShot shot;
    shot.kind = CutsceneShotKind::CameraHold;
    shot.start = start;
    shot.cameraPoint = point;
    shot.holdCamera = 1;
    return shot;
}

// Stores the recording's file name and the cast id of the actor it belongs to; the other shot
// fields keep their defaults.
CutsceneShot recording(float start, std::string_view name, std::uint32_t castId) {
    CutsceneShot shot;
    shot.kind = CutsceneShotKind::Recording;
    shot.start = start;
    shot.recording = name;
    shot.recordingCastId = castId;
    return shot;
}

// The shots of kinds 4, 5, 7 and 8 carry values that nothing plays.
CutsceneShot unplayed(std::uint32_t kind, float start) {
    // The raw number is cast straight to the enum, so kinds without a named enumerator (4, 5, 7,
    // 8) can still be stored; only start is set.
    CutsceneShot shot;
    shot.kind = static_cast<CutsceneShotKind>(kind);
    shot.start = start;
    return shot;
}
// Stores its two values as a pair; "in-couldbeworse" uses eight of these between 10 s and 14.5 s.
CutsceneShot kind4(float start, std::uint32_t first, std::uint32_t second) {
    CutsceneShot shot = unplayed(4, start);
    shot.kind4Values = {first, second};
    return shot;
}
// Stores a single float; it appears only once, in "in-couldbeworse" at 9 s.
CutsceneShot kind5(float start, float value) {
    CutsceneShot shot = unplayed(5, start);
    shot.kind5Value = value;
    return shot;
}

// A scene over the running game: no control taken, skippable as a campaign step.
CutsceneScript scene(std::string_view name, float duration, std::vector<CutsceneShot> shots) {
    // The four flags are 0, 0, 0, 1. "in-getouttahere" also sets the third flag, as headquarters
    // does, and "nag" clears all four.
    return {name, duration, 0, 0, 0, 1, std::move(shots)};
}

// A briefing at headquarters: the camera held on the stage, the officer turned to
// the right and the soldier to the left, and their dialogue after a second. It
// takes control and ends the scene step.
CutsceneScript headquarters(std::string_view name, float duration, float holdX, std::uint32_t officer,
                            std::uint32_t soldier, std::string_view dialogue) {
    // Flags 1, 0, 1, 1, then four shots. At 0 s the camera hold and both recordings start; at 1 s
    // the dialogue binds slot 0 to the officer and slot 1 to the soldier. The "hq" briefings use
    // cast ids 3 and 4 with holdX 0; the others use 5 and 6 with holdX 830.
    return {name,
            duration,
            1,
            0,
            1,
            1,
            {cameraHold(0, {holdX, 0}), recording(0, "hq-blueaimright.xml", officer),
             recording(0, "hq-greenaimleft.xml", soldier), byCastId(1, dialogue, {{0, officer}, {1, soldier}})}};
}
}  // namespace

// The catalogue is a constant vector built during dynamic initialisation. findCutscene returns the
// first match, so a repeated name would hide the later script. A dialogue, however, may be shared:
// "welcome" and "welcometest" both play "welcome".
const std::vector<CutsceneScript> CutsceneCatalogue = {
    headquarters("hq-equipment", 43, 0, 3, 4, "equipment"),
    scene("nowsaucers", 9, {caption(1, "Nice work.", 4), caption(5, "Now destroy the saucers.", 4)}),
    scene("bastardsparty", 8, {exchange(0, "bastardsparty")}),
    scene("in-elvis", 3, {remark(0, "elvis")}),
    headquarters("hq-minedetector", 52, 0, 3, 4, "minedetector"),
    scene("tab", 4, {caption(0, "Hold TAB to see the mission objectives", 4)}),
    headquarters("hq-mothership", 23, 830, 5, 6, "mothership"),
    scene("ssh", 3, {remark(0, "ssh")}),
    scene("stayinside", 3, {caption(0, "Stay inside the pen!", 3)}),
    headquarters("hq-mutatesheep", 24, 830, 5, 6, "mutatesheep"),
    scene("conserve", 5, {caption(0, "You will need to destroy more things|at once with a single grenade.", 5)}),
    scene("in-reflexes", 9,
          {byCastId(0, "reflexes", {{1, 1}}), caption(5, "Get your comrade out of the force field.", 4)}),
    scene("in-nohills", 8, {byCastId(0, "nohills", {{0, 3}, {1, 4}})}),
    scene("welcome", 3, {remark(0, "welcome")}),
    scene("gonnabefun", 3, {remark(0, "gonnabefun")}),
    scene("shiny", 3, {remark(0, "shiny")}),
    scene("tutorial1", 25.5f,
          {caption(1, "Hello there.", 3.5f), caption(4.5f, "A quick tutorial.", 3.5f),
           caption(8, "Walk with the arrow keys, or WASD.", 6), caption(14, "Aim with the mouse.", 5),
           caption(19, "Left click to shoot.", 6)}),
    scene("in-bursts", 3, {remark(0, "bursts")}),
    scene("in-drivingnexttime", 5, {exchange(0, "drivingnexttime")}),
    // Neither this dialogue nor that of "nag" is in the catalogue: both scenes say nothing.
    scene("rosebud", 6, {squad(0, "rosebud", {{0, 0}, {1, 1}})}),
    scene("tutorial3", 4, {caption(0, "Destroy the hut to finish.", 4)}),
    scene("in-ifitbleeds", 3, {remark(0, "ifitbleeds")}),
    headquarters("hq-money1", 35, 830, 5, 6, "hqmoney1"),
    scene("tutorial2", 9, {caption(0.5f, "Press space to throw a grenade.", 7.5f)}),
    scene("in-bring", 2, {remark(0, "bring")}),
    scene("resist", 4, {caption(0, "Resist the attack and protect the sheep.", 4)}),
    scene("in-youfinished", 4, {byCastId(0, "youfinished", {{3, 3}})}),
    scene("in-bomberswaiting", 13,
          {caption(0, "The bombers are waiting|for your signal.", 4),
           caption(4, "Activate the red markers|near each saucer.", 4), caption(10, "There may be trouble.", 3)}),
    scene("noplan", 19, {squad(0, "noplan", {{0, 0}, {1, 1}})}),
    scene("youmuststayinside", 3, {caption(0, "You must stay inside the pen!", 3)}),
    scene("someenemies", 6, {caption(0, "Some enemies|are bulletproof.", 4), caption(4, "Try grenades.", 2)}),
    scene("badges", 12,
          {caption(0, "Collect the golden badges to improve skills.", 4),
           caption(4, "Your skills also improve after each mission.", 4), caption(8, "If you survive.", 3)}),
    {"in-getouttahere", 10, 0, 0, 1, 1, {exchange(0, "getouttahere")}},
    scene("sweet", 2, {remark(0, "sweet")}),
    scene("gohide", 6, {caption(0, "Good!", 2), caption(2, "Now hide behind the trees on the right!", 4)}),
    scene("resisthere", 4, {caption(0, "Here they come!", 4)}),
    scene("noparking", 3, {remark(0, "noparking")}),
    scene("in-shotguns", 5, {remark(0, "shotguns")}),
    scene("in-comegetsome", 3, {remark(0, "comegetsome")}),
    scene("in-party", 3, {remark(0, "party")}),
    scene("runover", 4, {caption(0, "Take the car and run over some of those freaks", 4)}),
    headquarters("hq-captured", 28, 0, 3, 4, "captured"),
    scene("comingin", 7, {byCastId(0, "comingin", {{1, 1}, {2, 2}})}),
    scene("shit", 2, {remark(0, "shit")}),
    scene("gosoutheast", 3, {caption(0, "Now hide in the south-east corner. Quick!", 3)}),
    scene("beenhere", 3, {remark(0, "beenhere")}),
    scene("in-pacman", 4, {remark(0, "pacman")}),
    scene("in-where", 3, {remark(0, "where")}),
    scene("in-bythebook", 7, {exchange(0, "bythebook")}),
    scene("welcometest", 9, {remark(0, "welcome"), unplayed(8, 3), unplayed(7, 6)}),
    scene("hatethattrack", 3, {remark(0, "hatethattrack")}),
    scene("hardware", 3, {remark(0, "hardware")}),
    scene("smooth", 5, {remark(0, "smooth")}),
    scene("needbattery", 4, {caption(0, "You need to find|the battery first.", 4)}),
    scene("in-paybacktime", 2, {remark(0, "paybacktime")}),
    scene("in-final", 4, {remark(0, "final")}),
    scene("rosebudbastards", 6, {remark(0, "rosebudbastards")}),
    // Takes control while the golden saucer goes down; the recruit impostor of cast
    // id 100 has the last word, and the end of the scene wins the level.
    {"finale",
     35,
     1,
     1,
     1,
     0,
     {unplayed(8, 0), cameraHold(2, {3000, 0}), unplayed(7, 2), byCastId(30, "suckers", {{0, 100}})}},
    scene("goodstuff", 3, {remark(0, "goodstuff")}),
    scene("in-surrounding", 9, {squad(0, "surrounding", {{0, 0}, {1, 1}})}),
    scene("bluelight", 12, {exchange(0, "bluelight")}),
    scene("sheep", 15,
          {caption(0, "Scare the sheep a little|by shooting near them.", 5),
           caption(5, "Then keep right behind them|to drive them home.", 5),
           caption(10, "The sheep pen is in the north-west corner", 5)}),
    scene("sucka", 4, {remark(0, "sucka")}),
    scene("behindcorners", 7.5f, {exchange(0, "behindcorners")}),
    scene("in-somuchfun", 6, {remark(0, "somuchfun")}),
    scene("protectsheep", 3, {caption(0, "Protect the sheep!", 3)}),
    scene("kitty", 3, {remark(0, "kitty")}),
    scene("crowded", 6, {exchange(0, "crowded")}),
    scene("resistgetready", 4, {caption(0, "Get ready!", 4)}),
    scene("moneyinoil", 4, {remark(0, "moneyinoil")}),
    headquarters("hq-weather", 36, 830, 5, 6, "weather"),
    scene("killremaining", 3, {caption(0, "Kill the remaining enemies.", 3)}),
    scene("yummy", 3, {remark(0, "yummy")}),
    scene("coveryourears", 3, {remark(0, "coveryourears")}),
    scene("in-couldbeworse", 14.5f,
          {squad(0, "couldbeworse", {{0, 0}, {1, 1}}), kind5(9, 1.0f), kind4(10, 1, 2), kind4(11.5f, 0, 4),
           kind4(12, 0, 8), kind4(12.5f, 0, 16), kind4(13, 0, 20), kind4(13.5f, 0, 24), kind4(14, 0, 28),
           kind4(14.5f, 0, 36)}),
    scene("in-blowaway", 9, {exchange(0, "blowaway")}),
    headquarters("hq-plan9", 87, 0, 3, 4, "plan9"),
    scene("great", 2, {remark(0, "great")}),
    scene("onlyinvideogame", 4, {remark(0, "onlyinvideogame")}),
    scene("sawitfirst", 4, {remark(0, "sawitfirst")}),
    scene("in-smellsomething", 5, {remark(0, "smellsomething")}),
    scene("wtf", 3, {remark(0, "wtf")}),
    scene("in-downtown", 14,
          {remark(0, "downtown"), caption(6, "You will get air support.", 4),
           caption(10, "Activate the red markers|near each saucer.", 4)}),
    scene("ironic", 8, {remark(0, "ironic")}),
    {"nag", 13, 0, 0, 0, 0, {exchange(0, "nag")}},
};

// The pointer refers into the constant catalogue, which is never resized, so it stays valid for
// the program's run. An unknown name gives nullptr.
const CutsceneScript* findCutscene(std::string_view name) {
    const auto found = std::find_if(CutsceneCatalogue.begin(), CutsceneCatalogue.end(),
                                    [name](const CutsceneScript& s) { return s.name == name; });
    return found != CutsceneCatalogue.end() ? &*found : nullptr;
}
