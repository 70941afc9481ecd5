// The dialog templates for attributes inside a tag.
#include "app/resources/DialogTemplates.h"

namespace orvane {

std::span<const DialogTemplate> InTagDialogTemplates() { return {}; }

}  // namespace orvane
