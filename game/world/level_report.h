// The level report: one line per step of a campaign with the counts of the objects
// that matter for play and the warnings a level designer wants, then the imported
// levels the campaign never plays. Reads only the static level records.
#pragma once

#include <string_view>

// Writes to standard output.
void printLevelReport(std::string_view campaignName);
