// The campaign's part of the save file: start-up opens "Progress.db" in the
// per-user folder and takes the campaign's progress and squad from it, and the end
// of every mission writes them back.
#pragma once

// Opens the save file, loads the campaign's won levels and its roster and builds
// the campaign map from them. Without the campaign nothing is loaded.
void openSavedCampaign();
// Writes every won level not stored yet, and the roster, in one transaction: a
// save that failed is made good by the next one. When start-up found the file
// locked, the file is opened again first and the stored campaign joins this run's.
void saveCampaign();
