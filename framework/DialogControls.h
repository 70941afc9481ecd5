// The controls of one open dialog, by control number: the seam between dialog logic and widgets.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/DialogTemplate.h"

// Texts are 8-bit bytes as the document holds them; check states are 0 or 1; a radio group is named
// by its first button and read as the position of its checked button, or -1 when none is checked.
class DialogControls {
public:
    virtual ~DialogControls() = default;
    virtual std::string GetText(int id) const = 0;
    virtual void SetText(int id, std::string_view text) = 0;
    virtual int GetCheck(int id) const = 0;
    virtual void SetCheck(int id, int checked) = 0;
    virtual int GetRadio(int firstId) const = 0;
    virtual void SetRadio(int firstId, int index) = 0;
};

// The controls of a template held in memory, for tests and tools. A control number the template does
// not have, or a call that does not fit the control's kind, throws std::logic_error: a dialog whose
// exchange and template disagree is a programming error that must not pass silently.
class MemoryDialogControls : public DialogControls {
public:
    explicit MemoryDialogControls(const orvane::DialogTemplate& tmpl);

    std::string GetText(int id) const override;
    void SetText(int id, std::string_view text) override;
    int GetCheck(int id) const override;
    void SetCheck(int id, int checked) override;
    int GetRadio(int firstId) const override;
    void SetRadio(int firstId, int index) override;

    // What a user's click does: a check box toggles; a radio button becomes the only checked button of
    // the group it belongs to (the run between the group starts around it).
    void Click(int id);

    const orvane::DialogTemplate& Template() const { return m_tmpl; }

private:
    struct State {
        std::string text;
        int check = 0;
    };
    const orvane::DialogItem& Item(int id) const;
    const State& Edit(int id) const;
    const State& Button(int id) const;

    const orvane::DialogTemplate& m_tmpl;
    std::map<int, State> m_state;
};
