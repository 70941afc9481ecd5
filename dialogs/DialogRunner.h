// Runs an attribute dialog modally: the Qt binding in the program, a scripted runner in tests.
#pragma once

class CAttributeDlg;

class DialogRunner {
public:
    virtual ~DialogRunner() = default;
    // True when the dialog closed with OK (its m_strTag then holds the text to insert).
    virtual bool RunModal(CAttributeDlg& dlg) = 0;
};
