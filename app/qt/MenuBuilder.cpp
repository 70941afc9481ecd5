// Walks a menu table into QMenus and QActions.
#include "app/qt/MenuBuilder.h"

#include <QMenu>

#include "app/qt/UiText.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"

namespace orvane {
namespace {

// Adds the entries from `pos` up to the End that closes the current menu; returns the position after it.
std::size_t AddEntries(std::span<const MenuEntry> entries, std::size_t pos, QMenu* menu, BuiltMenus& built) {
    while (pos < entries.size()) {
        const MenuEntry& entry = entries[pos++];
        switch (entry.kind) {
            case MenuKind::End:
                return pos;
            case MenuKind::Separator:
                menu->addSeparator();
                break;
            case MenuKind::Popup: {
                QMenu* sub = menu->addMenu(Utf8Text(entry.caption));
                pos = AddEntries(entries, pos, sub, built);
                break;
            }
            case MenuKind::Item: {
                auto* action = new CommandAction(Utf8Text(entry.caption), entry.command, menu);
                menu->addAction(action);
                action->setStatusTip(Utf8Text(CommandPrompt(entry.command)));
                action->SetHeldGreyed(entry.grayed);
                // The empty-caption item only separates two groups of its menu.
                if (*entry.caption == '\0') action->setSeparator(true);
                if (entry.command == ID_WINDOW_CASCADE) built.windowMenu = menu;
                if (entry.command == ID_FILE_MRU_FILE1) {
                    built.recentFiles = action;
                    built.recentFilesCaption = action->text();
                }
                built.items.push_back(action);
                break;
            }
        }
    }
    return pos;
}

}  // namespace

BuiltMenus BuildMenus(std::span<const MenuEntry> entries, QWidget* parent) {
    BuiltMenus built;
    std::size_t pos = 0;
    while (pos < entries.size()) {
        const MenuEntry& entry = entries[pos++];
        if (entry.kind != MenuKind::Popup) continue;
        auto* menu = new QMenu(Utf8Text(entry.caption), parent);
        pos = AddEntries(entries, pos, menu, built);
        built.menus.push_back(menu);
    }
    return built;
}

}  // namespace orvane
