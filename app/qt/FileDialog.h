// The framework's two file dialogs, "File Open" and "File Save As", with the document filters.
#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace orvane {

enum class FileDialogKind { Open, SaveAs };

// Sets up a file dialog as the program shows it: its caption, the filters "HTML Files (*.htm)" and
// "All Files (*.*)", and for Save As the default extension ".htm" for a name given without one.
void SetUpFileDialog(QFileDialog& dialog, FileDialogKind kind);

// Runs the dialog modally over parent, with initial (a path or a name) chosen; the chosen path, or
// nothing when it was cancelled.
std::optional<QString> RunFileDialog(QWidget* parent, FileDialogKind kind, const QString& initial = {});

}  // namespace orvane
