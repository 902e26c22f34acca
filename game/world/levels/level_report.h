// The level report: one line per step of a campaign with the counts of the objects
// that matter for play and the warnings a level designer wants, then the imported
// levels the campaign never plays. Reads only the static level records.
#pragma once

#include <string>
#include <string_view>

struct Level;

// Writes to standard output.
void printLevelReport(std::string_view campaignName);
// The notes column of a level's row: missing marks and triggers, whether its
// saucers can be destroyed without grenade crates, and unresolved property links.
std::string levelReportNotes(const Level& level);
