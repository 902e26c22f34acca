// The names that the levels, a campaign and the cut-scene scripts ask the content
// catalogue for and that it does not hold. In play each such lookup gives nothing
// and its scene or shot does nothing; the level check lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One line per missing name: the scripts that registry levels place, the scenes
// of the campaign's steps, then the dialogues and recordings of the scripts' shots.
std::vector<std::string> missingCatalogueNames(std::string_view campaignName);
