/*
 * Runs a modal prompt with one text field, built from a dialog template, and returns the text or
 * nothing when it is dismissed.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/dialog_template.h"
#include "platform/qt/dialogs.h"

namespace platform::qt {

std::optional<QString> runTextBox(QWidget* owner, QWidget* ownerClient, const QString& caption,
                                  const QString& prompt, const QString& initial) {
  TemplateDialog dialog(kTextBoxTemplate, caption, owner, ownerClient);
  auto* label = dialog.control<QLabel>(kIdPrompt);
  auto* edit = dialog.control<QLineEdit>(kIdEdit);
  label->setText(prompt);
  label->setBuddy(edit);  // the prompt's '&' letter goes to the field, as a static's does
  edit->setText(initial);
  // Selected and focused, the initial text is replaced by the first character typed.
  edit->selectAll();
  edit->setFocus();
  QObject::connect(dialog.control<QPushButton>(kIdOk), &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(dialog.control<QPushButton>(kIdCancel), &QPushButton::clicked, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // An accepted empty field gives an empty string, which callers can tell from nullopt.
  return edit->text();
}

}  // namespace platform::qt
