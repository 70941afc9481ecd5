// The dialog templates for text and block attributes.
#include "app/resources/DialogTemplates.h"

namespace orvane {

std::span<const DialogTemplate> TextDialogTemplates() { return {}; }

}  // namespace orvane
