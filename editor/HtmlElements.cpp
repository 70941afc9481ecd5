// The element tables of the tag logic, written as HTML's parsing rules name the elements, and
// their lookup.
#include "editor/HtmlElements.h"

#include "editor/HtmlTagScanner.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {
namespace {

// Elements that are only a tag: HTML's void elements, and the empty elements of the older
// vocabulary the program's own commands insert without an end tag (<TAB>, <SPACER>, <NEXTID>).
constexpr std::string_view kVoid =
    "area base basefont bgsound br col embed frame hr image img input isindex keygen link meta nextid "
    "param source spacer tab track wbr";
// Elements whose content is text up to their own end tag, as HTML reads them with scripting on.
constexpr std::string_view kRawText = "iframe noembed noframes plaintext script style textarea title xmp";
constexpr std::string_view kForeign = "math svg";

// The scopes of HTML's parsing: an element of the scope's set ends a search down the open elements.
constexpr std::string_view kDefaultScope = "applet caption html marquee object table td template th";
constexpr std::string_view kListItemScope = "applet caption html marquee object table td template th ol ul";
constexpr std::string_view kButtonScope = "applet caption html marquee object table td template th button";
constexpr std::string_view kTableScope = "html table template";
// HTML's special elements but for address, div and p: a new list item closes the open one only
// when none of these lies between them.
constexpr std::string_view kSpecialButAddressDivP =
    "applet area article aside base basefont bgsound blockquote body br button caption center col "
    "colgroup dd details dir dl dt embed fieldset figcaption figure footer form frame frameset h1 h2 h3 "
    "h4 h5 h6 head header hgroup hr html iframe img input keygen li link listing main marquee menu meta "
    "nav noembed noframes noscript object ol param plaintext pre script search section select source "
    "style summary table tbody td template textarea tfoot th thead title tr track ul wbr xmp";
// The start tags that end an open paragraph.
constexpr std::string_view kParagraphClosers =
    "address article aside blockquote center dd details dialog dir div dl dt fieldset figcaption figure "
    "footer form h1 h2 h3 h4 h5 h6 header hgroup hr li listing main menu nav ol p plaintext pre search "
    "section summary table ul xmp";
constexpr std::string_view kHeadings = "h1 h2 h3 h4 h5 h6";

struct ImpliedEndRow {
    std::string_view closed, closers;
    std::string_view stops;  // empty: only the innermost open element can be ended
};

// HTML's omitted end tags: which start tags end which open elements. A start tag applies its rows
// in this order.
constexpr ImpliedEndRow kImpliedEnds[] = {
    {"p", kParagraphClosers, kButtonScope},
    {"li", "li", kSpecialButAddressDivP},
    {"dd dt", "dd dt", kSpecialButAddressDivP},
    {kHeadings, kHeadings, ""},
    {"a", "a", kDefaultScope},
    {"td th", "td th tr tbody thead tfoot", kTableScope},
    {"tr", "tr tbody thead tfoot", kTableScope},
    {"tbody thead tfoot", "tbody thead tfoot", kTableScope},
    {"caption", "caption col colgroup tbody thead tfoot tr td th", kTableScope},
    {"colgroup", "caption colgroup tbody thead tfoot tr td th", kTableScope},
    {"option", "option optgroup hr", ""},
    {"optgroup", "optgroup hr", ""},
    {"rb rt rtc rp", "rb rtc", "ruby"},
    {"rb rt rp", "rt rp", "rtc ruby"},
    {"head", "body", "html"},
};

struct EndTagRow {
    std::string_view names, stops;
};

// End tags that look for their start tag in another scope than the default one.
constexpr EndTagRow kEndTagScopes[] = {
    {"caption colgroup table tbody td tfoot th thead tr", kTableScope},
    {"li", kListItemScope},
    {"p", kButtonScope},
};

template <class Each>
void ForEachName(std::string_view names, Each each) {
    std::size_t pos = 0;
    while (pos < names.size()) {
        const std::size_t space = std::min(names.find(' ', pos), names.size());
        if (space > pos) each(names.substr(pos, space - pos));
        pos = space + 1;
    }
}

class ElementTable {
public:
    ElementTable() {
        auto collect = [this](std::string_view list) {
            ForEachName(list, [this](std::string_view name) { m_names.push_back(name); });
        };
        for (std::string_view list : {kVoid, kRawText, kForeign, kListItemScope, kButtonScope, kTableScope,
                                      kSpecialButAddressDivP, kParagraphClosers})
            collect(list);
        for (const ImpliedEndRow& row : kImpliedEnds) {
            collect(row.closed);
            collect(row.closers);
            collect(row.stops);
        }
        for (const EndTagRow& row : kEndTagScopes) collect(row.names);
        std::sort(m_names.begin(), m_names.end());
        m_names.erase(std::unique(m_names.begin(), m_names.end()), m_names.end());
        m_traits.assign(m_names.size(), 0);
        FillSlots();
        Mark(kVoid, kVoidElement);
        Mark(kRawText, kRawTextElement);
        Mark(kForeign, kForeignRoot);

        m_rules.reserve(std::size(kImpliedEnds));
        for (const ImpliedEndRow& row : kImpliedEnds) {
            ImpliedEndRule rule{Set(row.closed), Set(row.closers), Set(row.stops), row.stops.empty()};
            m_rules.push_back(rule);
        }
        m_rulesFor.resize(m_names.size());
        for (const ImpliedEndRule& rule : m_rules)
            for (std::size_t id = 0; id < m_names.size(); ++id)
                if (rule.closers[id]) m_rulesFor[id].push_back(&rule);

        m_defaultStops = Set(kDefaultScope);
        m_endStops.assign(m_names.size(), &m_defaultStops);
        m_scopes.reserve(std::size(kEndTagScopes));
        for (const EndTagRow& row : kEndTagScopes) {
            m_scopes.push_back(Set(row.stops));
            ForEachName(row.names, [&](std::string_view name) { m_endStops[Find(name)] = &m_scopes.back(); });
        }
    }

    ElementKind Classify(std::string_view name) const {
        PackedName key;
        if (!Pack(name, key)) return {};
        for (std::size_t slot = Hash(key);; slot = (slot + 1) & (kSlots - 1)) {
            const Slot& entry = m_slots[slot];
            if (entry.id == kOtherElement) return {};
            if (entry.key.low == key.low && entry.key.high == key.high)
                return {entry.id, m_traits[static_cast<std::size_t>(entry.id)]};
        }
    }

    std::span<const ImpliedEndRule* const> RulesFor(int id) const {
        if (id == kOtherElement) return {};
        return m_rulesFor[static_cast<std::size_t>(id)];
    }

    const ElementSet& EndStops(int id) const {
        return id == kOtherElement ? m_defaultStops : *m_endStops[static_cast<std::size_t>(id)];
    }

private:
    // A name of up to 16 bytes in lower case, packed into two words: looked up with two compares.
    struct PackedName {
        std::uint64_t low = 0, high = 0;
    };
    struct Slot {
        PackedName key;
        int id = kOtherElement;
    };
    static constexpr std::size_t kSlots = 1024;  // a power of two, well over the known names

    static bool Pack(std::string_view name, PackedName& key) {
        if (name.empty() || name.size() > 16) return false;
        // Built in registers: bytes stored one by one and read back as words would stall.
        std::uint64_t words[2] = {0, 0};
        for (std::size_t i = 0; i < name.size(); ++i) {
            const std::uint64_t lower = static_cast<unsigned char>(AsciiLower(name[i]));
            words[i / 8] |= lower << (8 * (i % 8));
        }
        key = {words[0], words[1]};
        return true;
    }

    static std::size_t Hash(const PackedName& key) {
        const std::uint64_t mixed = key.low * 0x9E3779B97F4A7C15ull ^ key.high * 0xC2B2AE3D27D4EB4Full;
        return static_cast<std::size_t>(mixed >> 54) & (kSlots - 1);
    }

    void FillSlots() {
        m_slots.assign(kSlots, Slot{});
        for (std::size_t id = 0; id < m_names.size(); ++id) {
            PackedName key;
            Pack(m_names[id], key);
            std::size_t slot = Hash(key);
            while (m_slots[slot].id != kOtherElement) slot = (slot + 1) & (kSlots - 1);
            m_slots[slot] = {key, static_cast<int>(id)};
        }
    }

    int Find(std::string_view lowerName) const {
        const auto it = std::lower_bound(m_names.begin(), m_names.end(), lowerName);
        if (it == m_names.end() || *it != lowerName) return kOtherElement;
        return static_cast<int>(it - m_names.begin());
    }

    ElementSet Set(std::string_view names) const {
        ElementSet set;
        ForEachName(names, [&](std::string_view name) { set.set(static_cast<std::size_t>(Find(name))); });
        return set;
    }

    void Mark(std::string_view names, unsigned trait) {
        ForEachName(names,
                    [&](std::string_view name) { m_traits[static_cast<std::size_t>(Find(name))] |= trait; });
    }

    std::vector<std::string_view> m_names;  // sorted, each of at most 16 bytes; an id is an index
    std::vector<unsigned> m_traits;
    std::vector<Slot> m_slots;
    std::vector<ImpliedEndRule> m_rules;
    std::vector<std::vector<const ImpliedEndRule*>> m_rulesFor;
    ElementSet m_defaultStops;
    std::vector<ElementSet> m_scopes;
    std::vector<const ElementSet*> m_endStops;
};

const ElementTable& Table() {
    static const ElementTable table;
    return table;
}

}  // namespace

ElementKind ClassifyElement(std::string_view name) {
    return Table().Classify(name);
}

std::span<const ImpliedEndRule* const> ImpliedEndRulesFor(int id) {
    return Table().RulesFor(id);
}

const ElementSet& EndTagStops(int id) {
    return Table().EndStops(id);
}

}  // namespace orvane
