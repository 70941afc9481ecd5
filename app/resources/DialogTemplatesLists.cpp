// The dialog templates for lists and dingbats.
#include "app/resources/DialogTemplates.h"

namespace orvane {

std::span<const DialogTemplate> ListsDialogTemplates() { return {}; }

}  // namespace orvane
