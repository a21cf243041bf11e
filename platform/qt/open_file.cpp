#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/dialogs.h"

namespace platform::qt {
namespace {

bool isPattern(const QString& name) { return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')); }

}  // namespace

QString qtNameFilter(const QString& description, const QString& patterns) {
  // Qt reads the patterns from the last parentheses of a filter and hides
  // them from view (HideNameFilterDetails); the description keeps its own.
  QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  for (QString& p : list) p = p.trimmed();
  return description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<QString> runOpenFile(QWidget* owner, const FileRequest& request) {
  QFileDialog dialog(owner, request.title);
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

  QStringList filters;
  for (const auto& [description, patterns] : request.filters) filters << qtNameFilter(description, patterns);
  // A pattern typed into the name field filters the list, as in Windows.
  const bool namePattern = isPattern(name);
  if (namePattern) filters.prepend(qtNameFilter(name, name));
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = namePattern ? 0 : request.filterIndex - 1;
    dialog.selectNameFilter(filters.value(index >= 0 && index < filters.size() ? index : 0));
  }
  if (!namePattern && !name.isEmpty()) dialog.selectFile(name);

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace platform::qt
