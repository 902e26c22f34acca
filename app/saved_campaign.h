// The campaign's part of the save file: start-up opens "Progress.db" in the
// per-user folder and takes the campaign's progress and squad from it, and every
// write of it goes through here, so that a write first catches up with what the
// file holds now.
#pragma once

// Opens the save file, loads the campaign's won levels and its roster and builds
// the campaign map from them. Without the campaign nothing is loaded.
void openSavedCampaign();
// Readies the file for a save (SaveDatabase::prepareToSave) and adds the wins it
// holds that this run does not know, another copy's or another program's, to the
// run's progress and map. False when the file holds wins that could not be read
// (another program holds it locked): a save built on the run's wins alone could
// undo them.
bool catchUpWithSaveFile();
// Writes every won level not stored yet, and the roster, in one transaction: a
// save that failed is made good by the next one. The squad written is the stored
// one with this run's changes since it last read or wrote the file, so that no
// soldier another copy lost comes back and none of its promotions is undone.
void saveCampaign();
// Replaces the stored won levels by the run's list, as it stands.
void saveProgressList();
