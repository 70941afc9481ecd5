// The two text models that tables of cases run over: a real edit control and the model in memory.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <QtTest>
#include <memory>
#include <string>

#include "editor/MemoryTextModel.h"
#include "editor/qt/EditControl.h"
#include "editor/qt/ScintillaTextModel.h"

namespace orvane::test {

enum class Model { Scintilla, Memory };
constexpr Model kModels[] = {Model::Scintilla, Model::Memory};

inline const char* ModelName(Model model) {
    return model == Model::Scintilla ? "scintilla" : "memory";
}

// The first column of such a table: the model the row runs over.
inline void AddModelColumn() {
    QTest::addColumn<int>("model");
}

// A row of the table for one model, named after both.
inline QTestData& NewRow(Model model, const char* name) {
    return QTest::addRow("%s: %s", ModelName(model), name) << static_cast<int>(model);
}

// A table over both models with one row per model: the "model" column only.
inline void OneRowPerModel() {
    AddModelColumn();
    for (Model model : kModels) NewRow(model, "text");
}

// Rows for a table of cases, one for each case and each model it runs on: the "model" column and
// the case's index in "index". Each case has a name.
template <typename Case, std::size_t N, typename RunsOn>
void AddCaseRows(const Case (&cases)[N], RunsOn runsOn) {
    AddModelColumn();
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < N; ++i)
        for (Model model : kModels)
            if (runsOn(cases[i], model)) NewRow(model, cases[i].name) << static_cast<int>(i);
}
template <typename Case, std::size_t N>
void AddCaseRows(const Case (&cases)[N]) {
    AddCaseRows(cases, [](const Case&, Model) { return true; });
}

// Bytes between the tables' QByteArray and the models' std::string, NUL bytes included.
inline QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string Str(const QByteArray& b) {
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Owns an edit control configured as a document window's, with its model, and a memory model.
class BothModels {
public:
    BothModels() : m_edit(CreateEditControl(nullptr)), m_scintilla(*m_edit) {}

    TextModel& Of(Model model) {
        return model == Model::Scintilla ? static_cast<TextModel&>(m_scintilla) : m_memory;
    }
    // The model of the row under test, from its "model" column.
    TextModel& OfRow() {
        QFETCH(int, model);
        return Of(static_cast<Model>(model));
    }
    static bool RowIs(Model wanted) {
        QFETCH(int, model);
        return static_cast<Model>(model) == wanted;
    }
    QsciScintilla& Edit() { return *m_edit; }

private:
    std::unique_ptr<QsciScintilla> m_edit;
    ScintillaTextModel m_scintilla;
    MemoryTextModel m_memory;
};

}  // namespace orvane::test
