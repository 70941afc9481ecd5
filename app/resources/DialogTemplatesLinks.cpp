// The dialog templates for links, anchors, maps and images.
#include "app/resources/DialogTemplates.h"

namespace orvane {

std::span<const DialogTemplate> LinksDialogTemplates() { return {}; }

}  // namespace orvane
