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
// The HTML filter keeps its text and also lists ".html" files, as "*.htm" did where long names
// were new; the detail view's columns are as wide as what they show.
void SetUpFileDialog(QFileDialog& dialog, FileDialogKind kind);

// The folder a file dialog starts in: the folder of `documentPath` (the active document's file),
// else `lastFolder` (where a file was last chosen in this session), else the home folder; a folder
// that is no longer there is passed over.
QString StartFolder(const QString& documentPath, const QString& lastFolder);

// Runs the dialog modally over parent, started in `folder` with initial (a path, or a name in that
// folder) chosen; the chosen path, or nothing when it was cancelled.
std::optional<QString> RunFileDialog(QWidget* parent, FileDialogKind kind, const QString& folder,
                                     const QString& initial = {});

}  // namespace orvane
