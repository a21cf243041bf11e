/*
 * Asks for a new entry name in a modal dialog and writes it back to the caller's string only when
 * OK accepts it. A refused name shows a message and leaves the dialog open with the typed text.
 */
#include "iconeditor/dialogs/rename_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "iconeditor/dialogs/dialog_templates.h"
#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/string_table.h"
#include "platform/platform.h"
#include "platform/qt/dialog_template.h"
#include "iconeditor/frame/qt_text.h"
#include "platform/qt/text.h"

namespace icon {

inline constexpr int kMaxEntryName = 13;

int RunRenameDialog(QWidget* owner, std::string& name) {
  using frame::ToQt;
  platform::qt::TemplateDialog dialog(kRenameTemplate, ToQt(frame::LoadText(frame::TextRenameCaption, 0)), owner,
                                      owner);
  dialog.control<QLabel>(ControlRenameFrom)->setText(ToQt(name));
  auto* edit = dialog.control<QLineEdit>(ControlRenameTo);
  // Set before the text, so a longer name is cut to 13 characters in the field while the label
  // shows it whole.
  edit->setMaxLength(kMaxEntryName);
  edit->setText(ToQt(name));
  edit->selectAll();
  // Capturing locals by reference works because exec returns before they go out of scope.
  QObject::connect(dialog.control<QPushButton>(ControlOk), &QPushButton::clicked, &dialog, [&] {
    std::string typed = frame::FromQt(edit->text());
    if (typed.find_first_of(":\\/") != std::string::npos) {
      frame::ShowMessageBox(&dialog, frame::LoadText(frame::TextRenamePath, 0),
                            frame::LoadText(frame::TextRenameCaption, 1), platform::MB_OK | platform::MB_ICONEXCLAMATION);
      return;
    }
    name = typed;
    dialog.done(1);
  });
  QObject::connect(dialog.control<QPushButton>(ControlCancel), &QPushButton::clicked, &dialog, &QDialog::reject);
  edit->setFocus();
  return dialog.exec() == 1 ? 1 : 0;
}

}  // namespace icon
