#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include "platform/qt/dialog_template.h"
#include "platform/qt/dialogs.h"

namespace platform::qt {

std::optional<int> runListBox(QWidget* owner, QWidget* ownerClient, const QString& caption, const QStringList& items) {
  TemplateDialog dialog(kListBoxTemplate, caption, owner, ownerClient);
  auto* list = dialog.control<QListWidget>(kIdList);
  list->addItems(items);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setFocus();
  std::optional<int> chosen;
  // OK and a double click take the selection; with nothing selected the
  // dialog stays open.
  const auto choose = [&] {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) return;
    chosen = list->row(selected.front());
    dialog.accept();
  };
  QObject::connect(dialog.control<QPushButton>(kIdOk), &QPushButton::clicked, &dialog, choose);
  QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, choose);
  // The list keeps Return for itself; in this dialog it means OK.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
    new QShortcut(QKeySequence(key), list, choose, Qt::WidgetShortcut);
  QObject::connect(dialog.control<QPushButton>(kIdCancel), &QPushButton::clicked, &dialog, &QDialog::reject);
  dialog.exec();
  return chosen;
}

}  // namespace platform::qt
