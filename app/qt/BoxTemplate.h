// Looking up the templates of the program's own windows, with a missing one reported.
#pragma once

#include "framework/DialogTemplate.h"

namespace orvane {

using TemplateLookup = const DialogTemplate* (*)(int templateId);

// The template of one of the program's own windows, from the program's table unless `lookup` names
// another source. A missing one is a fault of the build: it is reported on standard error, and the
// result is null.
const DialogTemplate* CheckedTemplate(int templateId, TemplateLookup lookup = nullptr);

// The same for a box that shows and closes and holds no data (the About and credits boxes): a
// missing template, reported as above, gives a plain box with an OK button only, so the program
// goes on without the box's texts.
const DialogTemplate& BoxTemplate(int templateId, TemplateLookup lookup = nullptr);

}  // namespace orvane
