// Builds Qt menus from the menu tables; every item carries its command number.
#pragma once

#include <QList>
#include <QString>
#include <span>

#include "app/qt/CommandAction.h"
#include "resources/Menus.h"

class QMenu;
class QWidget;

namespace orvane {

// One built menu bar: its top-level menus (owned by parent) and every command item in them.
struct BuiltMenus {
    QList<QMenu*> menus;
    QList<CommandAction*> items;
    QMenu* windowMenu = nullptr;              // the menu holding the window-arrangement commands, if any
    CommandAction* recentFiles = nullptr;     // the held-greyed "Recent File" place of the File menu, if any
    QString recentFilesCaption;               // the place's caption while the list is empty
    QList<CommandAction*> recentFileEntries;  // the entries shown after that place, second and later
};

// Builds the menus of one menu resource. Each item's status tip is its command's prompt (empty for
// none); "\t" in a caption shows the key name at the item's right edge.
BuiltMenus BuildMenus(std::span<const MenuEntry> entries, QWidget* parent);

}  // namespace orvane
