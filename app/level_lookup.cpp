/*
 * Looks up registry levels by name: first an exact file-name match, then a loose match on lowered
 * letters and digits.
 */
#include "app/level_lookup.h"

#include "content/level_registry.h"

#include <fmt/core.h>

std::string levelNameKey(std::string_view text) {
    std::string key;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
    }
    return key;
}

int findLevelIndex(std::string_view name) {
    const std::string fileName = std::string(name) + ".xml";
    for (int i = 0; i < levelCount(); ++i)
        if (levelAt(i)->fileName == fileName) return i;
    // For example, "Dark-Woods" gives the key "darkwoodsxml", which matches the file
    // "dark_woods.XML".
    const std::string key = levelNameKey(name) + "xml";
    for (int i = 0; i < levelCount(); ++i)
        if (levelNameKey(levelAt(i)->fileName) == key) return i;
    return -1;
}

void printLevelList() {
    for (int i = 0; i < levelCount(); ++i) fmt::print(stderr, "  {:>2}  {}\n", i, levelAt(i)->fileName);
}
