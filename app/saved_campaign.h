// Start-up's part of the save file: open "Progress.db" in the per-user folder and
// take the campaign's progress and squad from it.
#pragma once

// Opens the save file, loads the campaign's won levels and its roster and builds
// the campaign map from them. Without the campaign nothing is loaded.
void openSavedCampaign();
