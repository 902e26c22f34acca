#include "tests/support/world/stand_ins.h"

#include <fmt/format.h>

std::vector<SoldierRecord> NumberedRoster::assemble(std::int32_t count) {
    requests.push_back(count);
    std::vector<SoldierRecord> records;
    for (std::int32_t k = 1; k <= count; ++k) {
        const auto number = static_cast<std::uint8_t>(k);
        records.push_back({static_cast<std::uint64_t>(k), fmt::format(fmt::runtime(name), k),
                           risingRanks ? number : rank, 0});
    }
    return records;
}

void FakeLines::setText(std::string_view text) {
    lines.clear();
    std::string piece;
    for (char c : text) {
        if (c == '|') {
            lines.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    // Pushed even when empty, so "a|" yields "a" and "".
    lines.push_back(piece);
}
