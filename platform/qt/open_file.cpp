#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>

#include "platform/qt/dialogs.h"

namespace platform::qt {
namespace {

bool isPattern(const QString& name) { return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')); }

// Whole names, sizes and dates: room for the details, and each column as
// wide as what it holds once the directory has been read.
void showWholeColumns(QFileDialog& dialog) {
  dialog.setViewMode(QFileDialog::Detail);
  dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 460)));
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  view->header()->setStretchLastSection(false);
  auto fit = [view] {
    for (int column = 0; column < view->header()->count(); ++column) view->resizeColumnToContents(column);
  };
  QObject::connect(&dialog, &QFileDialog::directoryEntered, view, fit);
  if (auto* model = dialog.findChild<QFileSystemModel*>())
    QObject::connect(model, &QFileSystemModel::directoryLoaded, view, fit);
}

// The list shows only the names the patterns match ("*.txt;*.bmp").
void filterList(QFileDialog& dialog, const QString& patterns) {
  if (auto* model = dialog.findChild<QFileSystemModel*>())
    model->setNameFilters(patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts));
}

QLineEdit* nameField(QFileDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// What the user typed and confirmed is taken as Windows' dialog takes it: a
// pattern ("*.bmp", "../*.tvx") filters the list, in the folder it names,
// and the dialog stays open; anything else is chosen.
class OpenFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    QLineEdit* field = nameField(*this);
    const QString typed = field ? field->text() : QString();
    if (!isPattern(typed)) {
      QFileDialog::accept();
      return;
    }
    const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
      const QFileInfo folder(directory(), typed.left(slash + 1));
      if (!folder.isDir()) return;
      setDirectory(QDir::cleanPath(folder.absoluteFilePath()));
    }
    const QString patterns = typed.mid(slash + 1);
    filterList(*this, patterns);
    field->setText(patterns);
    field->selectAll();
  }
};

}  // namespace

QString qtNameFilter(const QString& description, const QString& patterns) {
  // Qt reads the patterns from the last parentheses of a filter and hides
  // them from view (HideNameFilterDetails); the description keeps its own.
  QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& p : list) p = p.trimmed();
  return description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<QString> runOpenFile(QWidget* owner, const FileRequest& request) {
  OpenFileDialog dialog(owner, request.title);
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);  // GetOpenFileName without OFN_FILEMUSTEXIST
  // DOS names have no case: patterns match without regard to it.
  dialog.setFilter((dialog.filter() & ~QDir::CaseSensitive) | QDir::AllEntries | QDir::AllDirs);

  QString directory = request.initialDir.isEmpty() ? QDir::currentPath() : request.initialDir;
  QString name = request.initialFile;
  if (name.contains(QLatin1Char('/'))) {
    const QFileInfo info(QDir(directory), name);
    directory = info.absolutePath();
    name = info.fileName();
  }
  dialog.setDirectory(directory);

  // The filter pairs, the first one chosen; with none the dialog offers no
  // filter at all and lists every file.
  QStringList filters;
  for (const auto& [description, patterns] : request.filters) filters << qtNameFilter(description, patterns);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex - 1;
    dialog.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
  } else {
    dialog.setNameFilter(QStringLiteral("*"));
    for (const char* name : {"fileTypeCombo", "fileTypeLabel"})
      if (QWidget* w = dialog.findChild<QWidget*>(QLatin1String(name))) w->hide();
  }
  // The initial file stands in the name field; a pattern there also filters
  // the list, as in Windows, without becoming a filter of the list box.
  if (isPattern(name)) {
    filterList(dialog, name);
    if (QLineEdit* field = nameField(dialog)) field->setText(name);
  } else if (!name.isEmpty()) {
    dialog.selectFile(name);
  }

  showWholeColumns(dialog);

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // A typed name stands in the folder the dialog shows, whatever the
  // program's own working directory is.
  return QDir::cleanPath(dialog.directory().absoluteFilePath(dialog.selectedFiles().front()));
}

}  // namespace platform::qt
