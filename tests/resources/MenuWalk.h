// Test helper: walks a flat menu list into its items and submenus, each with the path of popups above it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/Menus.h"

namespace orvane::test {

struct MenuItemAt {
    std::string path;  // popup captions from the menu bar down, joined by "/", e.g. "St&yle/HTML 3.0"
    const MenuEntry* entry;
};

struct MenuWalk {
    std::vector<std::string> titles;    // the menu bar's popups, in order
    std::vector<std::string> submenus;  // the paths of all nested popups, in order
    std::vector<MenuItemAt> items;      // the items (not separators), in order
};

// Assumes a balanced list (the tables check that at compile time and the tests again).
inline MenuWalk WalkMenu(int menuId) {
    MenuWalk walk;
    std::vector<std::string> stack;
    auto joined = [&stack] {
        std::string path;
        for (const std::string& s : stack) path += (path.empty() ? "" : "/") + s;
        return path;
    };
    for (const MenuEntry& e : FindMenu(menuId)) {
        switch (e.kind) {
            case MenuKind::Popup:
                stack.emplace_back(e.caption);
                if (stack.size() == 1)
                    walk.titles.emplace_back(e.caption);
                else
                    walk.submenus.push_back(joined());
                break;
            case MenuKind::End:
                if (!stack.empty()) stack.pop_back();
                break;
            case MenuKind::Item:
                walk.items.push_back({joined(), &e});
                break;
            case MenuKind::Separator:
                break;
        }
    }
    return walk;
}

// The first item of the menu with this command, or nullptr.
inline const MenuItemAt* FindItem(const MenuWalk& walk, std::uint16_t command) {
    for (const MenuItemAt& item : walk.items)
        if (item.entry->command == command) return &item;
    return nullptr;
}
// The result points into the walk, so the walk must outlive it.
const MenuItemAt* FindItem(MenuWalk&& walk, std::uint16_t command) = delete;

}  // namespace orvane::test
