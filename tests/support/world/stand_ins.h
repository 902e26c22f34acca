// Small stand-ins for the front end's side of the world's interfaces
// (game/world/core/world_services.h and the squad roster), for tests and benchmarks
// that step a world without the front end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/core/squad_roster.h"
#include "game/world/core/world_services.h"

// A frame clock that reads what the test sets: headless, speech bubbles and the
// like stand still.
class ManualClock final : public FrameClock {
public:
    double value = 0.0;
    double now() const override { return value; }
};

// Hands out records numbered from 1 and notes how many each call asked for. Record
// k has unique id k, `name` with k in place of "{}", and `rank`, or rank k with
// `risingRanks`.
class NumberedRoster final : public SquadRoster {
public:
    explicit NumberedRoster(std::string name = "r{}", std::uint8_t rank = 0) : name(std::move(name)), rank(rank) {}

    std::string name;
    std::uint8_t rank;
    bool risingRanks = false;
    std::vector<std::int32_t> requests;

    std::vector<SoldierRecord> assemble(std::int32_t count) override;
};

// The lines of the last text set, split at each '|'.
class FakeLines final : public TextLines {
public:
    std::vector<std::string> lines;
    void clear() override { lines.clear(); }
    void setText(std::string_view text) override;
};

class FakeVoices final : public VoiceBus {
public:
    int stops = 0;
    void stopAllVoices() override { ++stops; }
};
