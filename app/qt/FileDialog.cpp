// The file dialogs: captions and filters from the string table, the folder they start in.
#include "app/qt/FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <memory>

#include "app/qt/UiText.h"

namespace orvane {
namespace {

// What each filter lists, where that is not the pattern its text names. "All Files (*.*)" names
// every file, also the many without a dot, as it always has; the dialog would take "*.*"
// literally. "HTML Files (*.htm)" lists ".html" files too.
void ListWhatTheFiltersMean(QFileDialog& dialog) {
    const QString allFiles = Str(IDS_ALLFILTER);
    const QString htmlFiles = Utf8Text(DocumentStringField(3));
    const QString extension = Utf8Text(DocumentStringField(4));
    auto apply = [&dialog, allFiles, htmlFiles, extension](const QString& filter) {
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (!model) return;
        if (filter == allFiles) model->setNameFilters({});
        if (filter == htmlFiles) model->setNameFilters({"*" + extension, "*" + extension + "l"});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, apply);
    apply(dialog.selectedNameFilter());
}

// The columns after the name are as wide as their widest entry, and the name takes the rest of the
// view: the dialog sizes them for sample texts ("128.88 GB", a short date) that a locale's sizes
// and dates outgrow, and cuts them ("674...tes"), with the last column out of sight.
void FitDetailColumns(QFileDialog& dialog) {
    auto* tree = dialog.findChild<QTreeView*>("treeView");
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!tree || !model) return;
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Each folder's columns are measured once, when it has been read (a column kept fitted to its
    // contents would be measured over every row whenever a batch of the listing arrives). The
    // dialog's first size does not follow the font: once its first folder is shown, a dialog too
    // narrow for the columns and a name of kNameChars grows to fit them, as far as the screen.
    auto widened = std::make_shared<bool>(false);
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog, [&dialog, tree, widened] {
        QTimer::singleShot(0, &dialog, [&dialog, tree, widened] {
            constexpr int kNameChars = 30;
            int wanted = tree->fontMetrics().averageCharWidth() * kNameChars;
            for (int column = 1; column < tree->header()->count(); ++column) {
                tree->resizeColumnToContents(column);
                wanted += tree->header()->sectionSize(column);
            }
            if (*widened) return;
            *widened = true;
            int width = dialog.width() + wanted - tree->viewport()->width();
            if (const QScreen* screen = dialog.screen())
                width = qMin(width, screen->availableGeometry().width());
            const int grow = width - dialog.width();
            if (grow > 0) dialog.setGeometry(dialog.geometry().adjusted(-grow / 2, 0, grow - grow / 2, 0));
        });
    });
}

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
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
    ListWhatTheFiltersMean(dialog);
    FitDetailColumns(dialog);
}

QString StartFolder(const QString& documentPath, const QString& lastFolder) {
    if (!documentPath.isEmpty()) {
        const QString folder = QFileInfo(documentPath).absolutePath();
        if (IsFolder(folder)) return folder;
    }
    if (IsFolder(lastFolder)) return lastFolder;
    return QDir::homePath();
}

std::optional<QString> RunFileDialog(QWidget* parent, FileDialogKind kind, const QString& folder,
                                     const QString& initial) {
    QFileDialog dialog(parent);
    SetUpFileDialog(dialog, kind);
    // Never the process's working directory, which is wherever the program was started from.
    dialog.setDirectory(folder);
    if (!initial.isEmpty()) dialog.selectFile(initial);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

}  // namespace orvane
