#!/usr/bin/env python3
"""Writes the tables behind resources/HtmlVocabulary.h as sorted C++ tables, in two files:
HtmlElementTable.cpp (the HTML elements, their attributes with the keywords of the enumerated ones,
the global attributes) and HtmlReferenceTable.cpp (the named character references).

Usage: tools/generate-html-vocabulary.py [DIRECTORY]   (default: resources/ beside this script's
repository). Standard library only, no network: the elements and attributes are the
data below, the references come from html.entities.html5.

The test html_vocabulary_current runs this script into a temporary file and compares it with the
committed output, so a change here is committed together with the files it writes.
"""

import html.entities
import os
import sys

# ---- attribute keywords shared by several attributes ----

CROSSORIGIN = ["anonymous", "use-credentials"]
REFERRERPOLICY = [
    "no-referrer", "no-referrer-when-downgrade", "origin", "origin-when-cross-origin",
    "same-origin", "strict-origin", "strict-origin-when-cross-origin", "unsafe-url",
]
TARGET = ["_blank", "_parent", "_self", "_top"]
ENCTYPE = ["application/x-www-form-urlencoded", "multipart/form-data", "text/plain"]
METHOD = ["dialog", "get", "post"]
PRELOAD = ["auto", "metadata", "none"]
LOADING = ["eager", "lazy"]
FETCHPRIORITY = ["auto", "high", "low"]
POPOVERTARGETACTION = ["hide", "show", "toggle"]
BLOCKING = ["render"]
BOOLEAN_TEXT = ["false", "true"]
# The autofill field names, with the on and off of the plain form.
AUTOFILL = [
    "off", "on",
    "additional-name", "address-level1", "address-level2", "address-level3", "address-level4",
    "address-line1", "address-line2", "address-line3", "bday", "bday-day", "bday-month",
    "bday-year", "cc-additional-name", "cc-csc", "cc-exp", "cc-exp-month", "cc-exp-year",
    "cc-family-name", "cc-given-name", "cc-name", "cc-number", "cc-type", "country",
    "country-name", "current-password", "email", "family-name", "given-name",
    "honorific-prefix", "honorific-suffix", "impp", "language", "name", "new-password",
    "nickname", "one-time-code", "organization", "organization-title", "photo", "postal-code",
    "sex", "street-address", "tel", "tel-area-code", "tel-country-code", "tel-extension",
    "tel-local", "tel-national", "transaction-amount", "transaction-currency", "url",
    "username", "webauthn",
]
REL_LINK = [
    "alternate", "author", "canonical", "dns-prefetch", "expect", "help", "icon", "license",
    "manifest", "modulepreload", "next", "pingback", "preconnect", "prefetch", "preload", "prev",
    "privacy-policy", "search", "stylesheet", "terms-of-service",
]
REL_HYPERLINK = [
    "alternate", "author", "bookmark", "external", "help", "license", "next", "nofollow",
    "noopener", "noreferrer", "opener", "prev", "privacy-policy", "search", "tag",
    "terms-of-service",
]
REL_FORM = [
    "external", "help", "license", "next", "nofollow", "noopener", "noreferrer", "opener", "prev",
    "search",
]

# ---- the global attributes ----

GLOBAL_ATTRIBUTES = {
    "accesskey": None,
    "autocapitalize": ["characters", "none", "off", "on", "sentences", "words"],
    "autocorrect": ["off", "on"],
    "autofocus": None,
    "class": None,
    "contenteditable": ["false", "plaintext-only", "true"],
    "dir": ["auto", "ltr", "rtl"],
    "draggable": BOOLEAN_TEXT,
    "enterkeyhint": ["done", "enter", "go", "next", "previous", "search", "send"],
    "hidden": ["hidden", "until-found"],
    "id": None,
    "inert": None,
    "inputmode": ["decimal", "email", "none", "numeric", "search", "tel", "text", "url"],
    "is": None,
    "itemid": None,
    "itemprop": None,
    "itemref": None,
    "itemscope": None,
    "itemtype": None,
    "lang": None,
    "nonce": None,
    "popover": ["auto", "hint", "manual"],
    "slot": None,
    "spellcheck": BOOLEAN_TEXT,
    "style": None,
    "tabindex": None,
    "title": None,
    "translate": ["no", "yes"],
    "writingsuggestions": BOOLEAN_TEXT,
}

# The event handler content attributes every HTML element has.
EVENT_HANDLERS = [
    "onabort", "onauxclick", "onbeforeinput", "onbeforematch", "onbeforetoggle", "onblur",
    "oncancel", "oncanplay", "oncanplaythrough", "onchange", "onclick", "onclose",
    "oncommand", "oncontextlost", "oncontextmenu", "oncontextrestored", "oncopy", "oncuechange",
    "oncut", "ondblclick", "ondrag", "ondragend", "ondragenter", "ondragleave", "ondragover",
    "ondragstart", "ondrop", "ondurationchange", "onemptied", "onended", "onerror", "onfocus",
    "onformdata", "oninput", "oninvalid", "onkeydown", "onkeypress", "onkeyup", "onload",
    "onloadeddata", "onloadedmetadata", "onloadstart", "onmousedown", "onmouseenter",
    "onmouseleave", "onmousemove", "onmouseout", "onmouseover", "onmouseup", "onpaste",
    "onpause", "onplay", "onplaying", "onprogress", "onratechange", "onreset", "onresize",
    "onscroll", "onscrollend", "onsecuritypolicyviolation", "onseeked", "onseeking",
    "onselect", "onslotchange", "onstalled", "onsubmit", "onsuspend", "ontimeupdate",
    "ontoggle", "onvolumechange", "onwaiting", "onwheel",
]
for handler in EVENT_HANDLERS:
    GLOBAL_ATTRIBUTES[handler] = None

# The handlers of the window that body (and frameset of old) carries.
WINDOW_EVENT_HANDLERS = [
    "onafterprint", "onbeforeprint", "onbeforeunload", "onhashchange", "onlanguagechange",
    "onmessage", "onmessageerror", "onoffline", "ononline", "onpagehide", "onpagereveal",
    "onpageshow", "onpageswap", "onpopstate", "onrejectionhandled", "onstorage",
    "onunhandledrejection", "onunload",
]

# ---- the elements and their own attributes (None: a free value) ----

MEDIA = {
    "autoplay": None, "controls": None, "crossorigin": CROSSORIGIN, "loop": None, "muted": None,
    "preload": PRELOAD, "src": None,
}

ELEMENTS = {
    "a": {"download": None, "href": None, "hreflang": None, "ping": None,
          "referrerpolicy": REFERRERPOLICY, "rel": REL_HYPERLINK, "target": TARGET, "type": None},
    "abbr": {},
    "address": {},
    "area": {"alt": None, "coords": None, "download": None, "href": None, "ping": None,
             "referrerpolicy": REFERRERPOLICY, "rel": REL_HYPERLINK,
             "shape": ["circle", "default", "poly", "rect"], "target": TARGET},
    "article": {},
    "aside": {},
    "audio": dict(MEDIA),
    "b": {},
    "base": {"href": None, "target": TARGET},
    "bdi": {},
    "bdo": {},
    "blockquote": {"cite": None},
    "body": {handler: None for handler in WINDOW_EVENT_HANDLERS},
    "br": {},
    "button": {"command": ["close", "hide-popover", "request-close", "show-modal", "show-popover",
                           "toggle-popover"],
               "commandfor": None, "disabled": None, "form": None, "formaction": None,
               "formenctype": ENCTYPE, "formmethod": METHOD, "formnovalidate": None,
               "formtarget": TARGET, "name": None, "popovertarget": None,
               "popovertargetaction": POPOVERTARGETACTION, "type": ["button", "reset", "submit"],
               "value": None},
    "canvas": {"height": None, "width": None},
    "caption": {},
    "cite": {},
    "code": {},
    "col": {"span": None},
    "colgroup": {"span": None},
    "data": {"value": None},
    "datalist": {},
    "dd": {},
    "del": {"cite": None, "datetime": None},
    "details": {"name": None, "open": None},
    "dfn": {},
    "dialog": {"closedby": ["any", "closerequest", "none"], "open": None},
    "div": {},
    "dl": {},
    "dt": {},
    "em": {},
    "embed": {"height": None, "src": None, "type": None, "width": None},
    "fieldset": {"disabled": None, "form": None, "name": None},
    "figcaption": {},
    "figure": {},
    "footer": {},
    "form": {"accept-charset": ["utf-8"], "action": None, "autocomplete": ["off", "on"],
             "enctype": ENCTYPE, "method": METHOD, "name": None, "novalidate": None,
             "rel": REL_FORM, "target": TARGET},
    "h1": {}, "h2": {}, "h3": {}, "h4": {}, "h5": {}, "h6": {},
    "head": {},
    "header": {},
    "hgroup": {},
    "hr": {},
    "html": {},
    "i": {},
    "iframe": {"allow": None, "allowfullscreen": None, "height": None, "loading": LOADING,
               "name": None, "referrerpolicy": REFERRERPOLICY,
               "sandbox": ["allow-downloads", "allow-forms", "allow-modals",
                           "allow-orientation-lock", "allow-pointer-lock", "allow-popups",
                           "allow-popups-to-escape-sandbox", "allow-presentation",
                           "allow-same-origin", "allow-scripts", "allow-top-navigation",
                           "allow-top-navigation-by-user-activation",
                           "allow-top-navigation-to-custom-protocols"],
               "src": None, "srcdoc": None, "width": None},
    "img": {"alt": None, "crossorigin": CROSSORIGIN, "decoding": ["async", "auto", "sync"],
            "fetchpriority": FETCHPRIORITY, "height": None, "ismap": None, "loading": LOADING,
            "referrerpolicy": REFERRERPOLICY, "sizes": None, "src": None, "srcset": None,
            "usemap": None, "width": None},
    "input": {"accept": None, "alpha": None, "alt": None, "autocomplete": AUTOFILL,
              "checked": None, "colorspace": ["display-p3", "limited-srgb"], "dirname": None,
              "disabled": None, "form": None, "formaction": None, "formenctype": ENCTYPE,
              "formmethod": METHOD, "formnovalidate": None, "formtarget": TARGET,
              "height": None, "list": None, "max": None, "maxlength": None, "min": None,
              "minlength": None, "multiple": None, "name": None, "pattern": None,
              "placeholder": None, "popovertarget": None,
              "popovertargetaction": POPOVERTARGETACTION, "readonly": None, "required": None,
              "size": None, "src": None, "step": None,
              "type": ["button", "checkbox", "color", "date", "datetime-local", "email", "file",
                       "hidden", "image", "month", "number", "password", "radio", "range",
                       "reset", "search", "submit", "tel", "text", "time", "url", "week"],
              "value": None, "width": None},
    "ins": {"cite": None, "datetime": None},
    "kbd": {},
    "label": {"for": None},
    "legend": {},
    "li": {"value": None},
    "link": {"as": ["audio", "audioworklet", "document", "embed", "fetch", "font", "image",
                    "manifest", "object", "paintworklet", "report", "script", "serviceworker",
                    "sharedworker", "style", "track", "video", "worker", "xslt"],
             "blocking": BLOCKING, "color": None, "crossorigin": CROSSORIGIN, "disabled": None,
             "fetchpriority": FETCHPRIORITY, "href": None, "hreflang": None,
             "imagesizes": None, "imagesrcset": None, "integrity": None, "media": None,
             "referrerpolicy": REFERRERPOLICY, "rel": REL_LINK, "sizes": None, "type": None},
    "main": {},
    "map": {"name": None},
    "mark": {},
    "math": {},
    "menu": {},
    "meta": {"charset": ["utf-8"], "content": None,
             "http-equiv": ["content-language", "content-security-policy", "content-type",
                            "default-style", "refresh", "set-cookie", "x-ua-compatible"],
             "media": None,
             "name": ["application-name", "author", "color-scheme", "description", "generator",
                      "keywords", "referrer", "theme-color", "viewport"]},
    "meter": {"high": None, "low": None, "max": None, "min": None, "optimum": None,
              "value": None},
    "nav": {},
    "noscript": {},
    "object": {"data": None, "form": None, "height": None, "name": None, "type": None,
               "width": None},
    "ol": {"reversed": None, "start": None, "type": ["1", "A", "I", "a", "i"]},
    "optgroup": {"disabled": None, "label": None},
    "option": {"disabled": None, "label": None, "selected": None, "value": None},
    "output": {"for": None, "form": None, "name": None},
    "p": {},
    "picture": {},
    "pre": {},
    "progress": {"max": None, "value": None},
    "q": {"cite": None},
    "rp": {},
    "rt": {},
    "ruby": {},
    "s": {},
    "samp": {},
    "script": {"async": None, "blocking": BLOCKING, "crossorigin": CROSSORIGIN, "defer": None,
               "fetchpriority": FETCHPRIORITY, "integrity": None, "nomodule": None,
               "referrerpolicy": REFERRERPOLICY, "src": None,
               "type": ["importmap", "module", "speculationrules"]},
    "search": {},
    "section": {},
    "select": {"autocomplete": AUTOFILL, "disabled": None, "form": None, "multiple": None,
               "name": None, "required": None, "size": None},
    "selectedcontent": {},
    "slot": {"name": None},
    "small": {},
    "source": {"height": None, "media": None, "sizes": None, "src": None, "srcset": None,
               "type": None, "width": None},
    "span": {},
    "strong": {},
    "style": {"blocking": BLOCKING, "media": None},
    "sub": {},
    "summary": {},
    "sup": {},
    "svg": {},
    "table": {},
    "tbody": {},
    "td": {"colspan": None, "headers": None, "rowspan": None},
    "template": {"shadowrootclonable": None, "shadowrootcustomelementregistry": None,
                 "shadowrootdelegatesfocus": None, "shadowrootmode": ["closed", "open"],
                 "shadowrootserializable": None},
    "textarea": {"autocomplete": AUTOFILL, "cols": None, "dirname": None, "disabled": None,
                 "form": None, "maxlength": None, "minlength": None, "name": None,
                 "placeholder": None, "readonly": None, "required": None, "rows": None,
                 "wrap": ["hard", "soft"]},
    "tfoot": {},
    "th": {"abbr": None, "colspan": None, "headers": None, "rowspan": None,
           "scope": ["col", "colgroup", "row", "rowgroup"]},
    "thead": {},
    "time": {"datetime": None},
    "title": {},
    "tr": {},
    "track": {"default": None,
              "kind": ["captions", "chapters", "descriptions", "metadata", "subtitles"],
              "label": None, "src": None, "srclang": None},
    "u": {},
    "ul": {},
    "var": {},
    "video": dict(MEDIA, height=None, playsinline=None, poster=None, width=None),
    "wbr": {},
}


def cpp_string(text):
    """A C++ string literal of UTF-8 text: printable ASCII as it is, every other byte escaped."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
        elif 0x20 <= byte < 0x7F and char != "?":  # no trigraphs
            out.append(char)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def identifier(text):
    return "".join(c if c.isalnum() else "_" for c in text)


def packed(rows, per_line):
    """Table rows, several to a line, so that the file stays short enough to read."""
    return ["    " + " ".join(rows[i:i + per_line]) for i in range(0, len(rows), per_line)]


def head(purpose):
    return [
        "// Generated by tools/generate-html-vocabulary.py: do not edit; change the script and run it.",
        "// " + purpose,
        '#include "resources/HtmlVocabulary.h"',
        "",
        "// clang-format off",
        "namespace orvane {",
        "namespace {",
        "",
    ]


def tail(functions):
    return ["", "}  // namespace", ""] + functions + ["", "}  // namespace orvane", "// clang-format on", ""]


def generate_elements():
    elements = sorted(ELEMENTS.items())
    lines = head("The HTML elements, their attributes and the keywords of the enumerated ones.")

    # One keyword list per distinct set of keywords.
    keyword_lists = {}

    def keywords(values):
        key = tuple(sorted(values))
        if key not in keyword_lists:
            keyword_lists[key] = "kKeywords%d" % len(keyword_lists)
            line = "constexpr std::string_view %s[] = {%s};" % (
                keyword_lists[key], ", ".join(cpp_string(v) for v in key))
            if len(line) <= 110:
                lines.append(line)
            else:
                lines.append("constexpr std::string_view %s[] = {" % keyword_lists[key])
                lines.extend(packed([cpp_string(v) + "," for v in key], 6))
                lines.append("};")
        return keyword_lists[key]

    def attribute_rows(attributes):
        rows = []
        for name, values in sorted(attributes.items()):
            if values:
                rows.append("{%s, %s}," % (cpp_string(name), keywords(values)))
            else:
                rows.append("{%s, {}}," % cpp_string(name))
        return packed(rows, 3)

    global_rows = attribute_rows(GLOBAL_ATTRIBUTES)
    element_rows = {name: attribute_rows(attrs) for name, attrs in elements}
    lines.append("")

    lines.append("constexpr HtmlAttribute kGlobalAttributes[] = {")
    lines.extend(global_rows)
    lines.append("};")
    for name, rows in element_rows.items():
        if rows:
            lines.append("")
            lines.append("constexpr HtmlAttribute kAttributes_%s[] = {" % identifier(name))
            lines.extend(rows)
            lines.append("};")

    lines.append("")
    lines.append("constexpr HtmlElement kElements[] = {")
    for name, rows in element_rows.items():
        attributes = "kAttributes_%s" % identifier(name) if rows else "{}"
        lines.append("    {%s, %s}," % (cpp_string(name), attributes))
    lines.append("};")

    lines += tail([
        "std::span<const HtmlElement> HtmlElements() { return kElements; }",
        "std::span<const HtmlAttribute> HtmlGlobalAttributes() { return kGlobalAttributes; }",
    ])
    return "\n".join(lines)


def generate_references():
    references = sorted((name, value) for name, value in html.entities.html5.items()
                        if name.endswith(";"))
    lines = head("The named character references and the characters they stand for.")
    lines.append("// The %d of html.entities.html5's %d names that end in \";\"."
                 % (len(references), len(html.entities.html5)))
    lines.append("constexpr HtmlReference kReferences[] = {")
    lines.extend(packed(["{%s, %s}," % (cpp_string(name), cpp_string(value))
                         for name, value in references], 4))
    lines.append("};")
    lines += tail(["std::span<const HtmlReference> HtmlReferences() { return kReferences; }"])
    return "\n".join(lines)


# The files written, by name, with what writes each.
OUTPUTS = {
    "HtmlElementTable.cpp": generate_elements,
    "HtmlReferenceTable.cpp": generate_references,
}


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    directory = sys.argv[1] if len(sys.argv) > 1 else os.path.join(repo, "resources")
    for name, generate in OUTPUTS.items():
        with open(os.path.join(directory, name), "w", encoding="ascii", newline="\n") as out:
            out.write(generate())


if __name__ == "__main__":
    main()
