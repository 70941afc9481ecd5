// Lock state on X11 through the XKB named indicators. Kept apart: X11's macros clash with Qt's headers.
#include <QGuiApplication>

#include "app/qt/LockIndicators.h"

#include <X11/XKBlib.h>

namespace orvane {
namespace {

bool IndicatorOn(Display* display, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
    return on == True;
}

}  // namespace

std::optional<LockState> QueryLockState() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return std::nullopt;
    return LockState{IndicatorOn(display, "Caps Lock"), IndicatorOn(display, "Num Lock"),
                     IndicatorOn(display, "Scroll Lock")};
}

}  // namespace orvane
