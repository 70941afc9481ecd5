// Walks a menu table into QMenus and QActions.
#include "app/qt/MenuBuilder.h"

#include <QAction>
#include <QMenu>

#include "app/qt/UiText.h"
#include "resources/CommandIds.h"
#include "resources/Strings.h"

namespace orvane {
namespace {

constexpr const char* kCommandProperty = "orvaneCommand";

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
                QAction* action = menu->addAction(Utf8Text(entry.caption));
                SetCommandOf(action, entry.command);
                action->setStatusTip(Utf8Text(CommandPrompt(entry.command)));
                if (entry.grayed) action->setProperty("orvaneGrayed", true);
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

std::uint16_t CommandOf(const QAction* action) {
    const QVariant value = action ? action->property(kCommandProperty) : QVariant();
    return value.isValid() ? static_cast<std::uint16_t>(value.toUInt()) : 0;
}

void SetCommandOf(QAction* action, std::uint16_t command) {
    action->setProperty(kCommandProperty, command);
}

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
