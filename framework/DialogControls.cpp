// Dialog controls held in memory, built from a dialog template.
#include "framework/DialogControls.h"

#include <stdexcept>

using namespace orvane;

// Keeps a text and a check state for each numbered control of a template, and checks every access
// against that template. Static items share one number and so get no state. The template is held
// by reference and must outlive this object.
MemoryDialogControls::MemoryDialogControls(const DialogTemplate& tmpl) : m_tmpl(tmpl) {
    for (const DialogItem& item : tmpl.items)
        if (item.id != kStatic) m_state.emplace(item.id, State{});
}

const DialogItem& MemoryDialogControls::Item(int id) const {
    return m_tmpl.items[RequireItem(m_tmpl, id)];
}

const MemoryDialogControls::State& MemoryDialogControls::Edit(int id) const {
    RequireItem(m_tmpl, id, IsEditKind, "an edit");
    return m_state.at(id);
}

const MemoryDialogControls::State& MemoryDialogControls::Button(int id) const {
    RequireItem(m_tmpl, id, IsCheckableKind, "a check box or radio button");
    return m_state.at(id);
}

std::string MemoryDialogControls::GetText(int id) const {
    return Edit(id).text;
}

void MemoryDialogControls::SetText(int id, std::string_view text) {
    // Called for its checks alone: it throws on a wrong number or kind before the indexing below
    // could create a state for it.
    Edit(id);
    m_state[id].text = std::string(text);
}

int MemoryDialogControls::GetCheck(int id) const {
    return Button(id).check;
}

void MemoryDialogControls::SetCheck(int id, int checked) {
    Button(id);
    m_state[id].check = checked ? 1 : 0;
}

int MemoryDialogControls::GetRadio(int firstId) const {
    const auto group = RequireRadioGroup(m_tmpl, firstId);
    // SetCheck can leave several buttons of a group checked; the first in tab order is then
    // reported.
    for (std::size_t i = 0; i < group.size(); ++i)
        if (m_state.at(m_tmpl.items[group[i]].id).check) return static_cast<int>(i);
    return -1;
}

void MemoryDialogControls::SetRadio(int firstId, int index) {
    const auto group = RequireRadioGroup(m_tmpl, firstId);
    // An index that matches no button, such as -1, unchecks the whole group.
    for (std::size_t i = 0; i < group.size(); ++i)
        m_state[m_tmpl.items[group[i]].id].check = static_cast<int>(i) == index ? 1 : 0;
}

void MemoryDialogControls::Click(int id) {
    const DialogItem& item = Item(id);
    if (item.kind == ControlKind::CheckBox) {
        m_state[id].check = m_state[id].check ? 0 : 1;
        return;
    }
    if (item.kind != ControlKind::RadioButton)
        throw std::logic_error("control " + std::to_string(id) + " of dialog " + std::to_string(m_tmpl.id) +
                               " cannot be clicked");
    // Item returns a reference into the template's items, so the pointer difference is its index.
    // The run also covers buttons before the clicked one, which RequireRadioGroup would leave out.
    const ItemRun run = GroupRunOf(m_tmpl, static_cast<std::size_t>(&item - m_tmpl.items.data()));
    for (std::size_t i = run.first; i < run.end; ++i) {
        const DialogItem& other = m_tmpl.items[i];
        if (other.kind == ControlKind::RadioButton) m_state[other.id].check = &other == &item ? 1 : 0;
    }
}
