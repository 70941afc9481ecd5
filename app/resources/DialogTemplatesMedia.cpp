// The dialog templates for scrolling text and background sound.
#include "app/resources/DialogTemplates.h"

namespace orvane {

std::span<const DialogTemplate> MediaDialogTemplates() { return {}; }

}  // namespace orvane
