/*
 * Gathers, as ready-to-print lines, each name that is looked up in the content catalogue without a
 * match. These are the cut-scene names on placed objects of every registry level, the scene names
 * of one campaign's steps, and the dialogue and recording names in every catalogue script's shots.
 * The three checks append to one shared vector in that order. Nothing is sorted or merged, so a
 * script placed by two objects is reported twice.
 */
#include "game/world/levels/catalogue_check.h"

#include "content/campaigns.h"
#include "content/cutscenes.h"
#include "content/dialogues.h"
#include "content/input_recordings.h"
#include "content/level_registry.h"
#include "game/world/levels/property_key.h"

#include <fmt/core.h>

namespace {

void checkLevels(std::vector<std::string>& missing) {
    for (std::int32_t i = 0; i < levelCount(); ++i) {
        const Level& level = *levelAt(static_cast<std::uint32_t>(i));
        for (const LevelObject& object : level.objects) {
            if (object.type != LevelObjectType::CutscenePlaybackActor) continue;
            const std::string_view script = object.textProperty(PropertyKey::CutsceneName);
            if (!findCutscene(script))
                missing.push_back(fmt::format("{} places cut-scene '{}', which is not in the catalogue", level.fileName,
                                              script));
        }
    }
}

void checkCampaign(std::string_view campaignName, std::vector<std::string>& missing) {
    const Campaign* campaign = findCampaign(campaignName);
    // An unknown campaign name contributes no lines, not even one reporting the campaign itself.
    if (!campaign) return;
    for (const CampaignEntry& step : campaign->steps)
        if (step.isScene && !findCutscene(step.scene))
            missing.push_back(fmt::format("campaign '{}' plays cut-scene '{}', which is not in the catalogue",
                                          campaignName, step.scene));
}

void checkScripts(std::vector<std::string>& missing) {
    for (const CutsceneScript& script : CutsceneCatalogue) {
        for (const CutsceneShot& shot : script.shots) {
            // Each shot is checked only for the name its kind uses, so a dialogue name on a shot
            // of another kind is ignored.
            if (shot.kind == CutsceneShotKind::Dialogue && !findDialogue(shot.dialogue))
                missing.push_back(fmt::format("cut-scene '{}' names dialogue '{}', which is not in the catalogue",
                                              script.name, shot.dialogue));
            if (shot.kind == CutsceneShotKind::Recording && !findInputRecording(shot.recording))
                missing.push_back(fmt::format("cut-scene '{}' names recording '{}', which is not in the catalogue",
                                              script.name, shot.recording));
        }
    }
}

}  // namespace

std::vector<std::string> missingCatalogueNames(std::string_view campaignName) {
    std::vector<std::string> missing;
    checkLevels(missing);
    checkCampaign(campaignName, missing);
    checkScripts(missing);
    return missing;
}
