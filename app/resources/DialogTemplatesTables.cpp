// The dialog templates for tables.
#include "app/resources/DialogTemplates.h"

namespace orvane {

std::span<const DialogTemplate> TablesDialogTemplates() { return {}; }

}  // namespace orvane
