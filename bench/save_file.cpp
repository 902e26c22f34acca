// The save file at a finished campaign's size (every level step won, a squad of
// eight): opening it as start-up does, and the save at the end of a mission with
// one won level or all of them written beside the squad.
#include <benchmark/benchmark.h>

#include "app/campaign_progress.h"
#include "app/roster.h"
#include "app/save_database.h"

#include <cstdlib>
#include <string>

namespace {
class FinishedCampaign {
public:
    FinishedCampaign() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brimfall-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        for (const CampaignEntry* step : levelSteps(*findCampaign("brimfall"))) progress.add(step->level);
        for (std::uint64_t id = 1; id <= 8; ++id) squad.records.push_back({id, "Ace Adams", 3, 0});
        SaveDatabase saves;
        saves.open(file());
        save(saves, progress.levels.size());
    }
    ~FinishedCampaign() { std::filesystem::remove_all(folder); }
    FinishedCampaign(const FinishedCampaign&) = delete;
    FinishedCampaign& operator=(const FinishedCampaign&) = delete;

    std::filesystem::path file() const { return folder / "Progress.db"; }

    // The first `levels` won levels and the squad, in one transaction.
    bool save(SaveDatabase& saves, std::size_t levels) {
        return saves.inOneTransaction([&] {
            for (std::size_t i = 0; i < levels; ++i)
                if (!saves.addProgress("brimfall", progress.levels[i])) return false;
            return saves.saveRecruits("brimfall", squad);
        });
    }

    std::size_t wonLevels() const { return progress.levels.size(); }

private:
    std::filesystem::path folder;
    CampaignProgress progress;
    std::uint64_t nextId = 9;
    Roster squad{nextId};
};

void BM_OpenSaveFile(benchmark::State& state) {
    FinishedCampaign campaign;
    for (auto _ : state) {
        SaveDatabase saves;
        saves.open(campaign.file());
        benchmark::DoNotOptimize(saves.canSave());
    }
}
BENCHMARK(BM_OpenSaveFile)->Unit(benchmark::kMicrosecond);

// Writes to the disk and waits for it: expect the figures to follow its load.
void BM_SaveAtMissionEnd(benchmark::State& state, bool everyWonLevel) {
    FinishedCampaign campaign;
    SaveDatabase saves;
    saves.open(campaign.file());
    const std::size_t levels = everyWonLevel ? campaign.wonLevels() : 1;
    for (auto _ : state) benchmark::DoNotOptimize(campaign.save(saves, levels));
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK_CAPTURE(BM_SaveAtMissionEnd, level_just_won, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAtMissionEnd, every_won_level, true)->Unit(benchmark::kMillisecond);
}  // namespace
