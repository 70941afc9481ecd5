// Checked template lookups and the plain box that stands in for a missing one.
#include "app/qt/BoxTemplate.h"

#include <QtDebug>

#include "resources/DialogTemplates.h"

namespace orvane {
namespace {

constexpr DialogItem kPlainBoxItems[] = {
    {ControlKind::DefPushButton, kIdOk, "OK", 35, 13, 50, 14, kGroup | kTabStop},
};
constexpr DialogTemplate kPlainBox{0, "", 120, 40, kPlainBoxItems};

}  // namespace

const DialogTemplate* CheckedTemplate(int templateId, TemplateLookup lookup) {
    const DialogTemplate* tmpl = (lookup ? lookup : &FindDialogTemplate)(templateId);
    if (!tmpl) qCritical("dialog template %d is missing", templateId);
    return tmpl;
}

const DialogTemplate& BoxTemplate(int templateId, TemplateLookup lookup) {
    const DialogTemplate* tmpl = CheckedTemplate(templateId, lookup);
    return tmpl ? *tmpl : kPlainBox;
}

}  // namespace orvane
