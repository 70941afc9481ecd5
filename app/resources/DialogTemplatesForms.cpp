// The dialog templates for forms.
#include "app/resources/DialogTemplates.h"

namespace orvane {

std::span<const DialogTemplate> FormsDialogTemplates() { return {}; }

}  // namespace orvane
