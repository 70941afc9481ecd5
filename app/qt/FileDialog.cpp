// The file dialogs: captions and filters from the string table.
#include "app/qt/FileDialog.h"

#include <QFileDialog>
#include <QFileSystemModel>

#include "app/qt/UiText.h"

namespace orvane {
namespace {

// "All Files (*.*)" names every file, also the many without a dot, as it always has; the dialog
// would take "*.*" literally, so while that filter is chosen its list filters nothing.
void ShowEveryFileForAllFiles(QFileDialog& dialog) {
    const QString allFiles = Str(IDS_ALLFILTER);
    auto apply = [&dialog, allFiles](const QString& filter) {
        if (filter != allFiles) return;
        if (auto* model = dialog.findChild<QFileSystemModel*>()) model->setNameFilters({});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, apply);
    apply(dialog.selectedNameFilter());
}

}  // namespace

void SetUpFileDialog(QFileDialog& dialog, FileDialogKind kind) {
    dialog.setWindowTitle(Str(kind == FileDialogKind::Open ? IDS_OPENFILE : IDS_SAVEFILE));
    dialog.setNameFilters({Utf8Text(DocumentStringField(3)), Str(IDS_ALLFILTER)});
    if (kind == FileDialogKind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(Utf8Text(DocumentStringField(4)).mid(1));
    }
    ShowEveryFileForAllFiles(dialog);
}

std::optional<QString> RunFileDialog(QWidget* parent, FileDialogKind kind, const QString& initial) {
    QFileDialog dialog(parent);
    SetUpFileDialog(dialog, kind);
    if (!initial.isEmpty()) dialog.selectFile(initial);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace orvane
