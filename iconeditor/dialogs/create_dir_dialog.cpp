/*
 * Runs a modal dialog that makes one folder under block.path and, on success, moves block.path
 * into it. The outcome travels as the dialog's result code: the OK handler ends it with 1 or 0,
 * Cancel rejects it, and the return value turns any code but 1 into 0.
 */
#include "iconeditor/dialogs/create_dir_dialog.h"

#include <sys/stat.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "iconeditor/dialogs/dialog_templates.h"
#include "iconeditor/dialogs/file_list_dialog.h"
#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/string_table.h"
#include "iconeditor/model/host_path.h"
#include "platform/platform.h"
#include "platform/qt/dialog_template.h"
#include "iconeditor/frame/qt_text.h"
#include "platform/qt/text.h"

namespace icon {

inline constexpr int kMaxNewName = 13;

int RunCreateDirDialog(QWidget* owner, FileDialogBlock& block) {
  using frame::ToQt;
  platform::qt::TemplateDialog dialog(kCreateDirTemplate, ToQt(frame::LoadText(frame::TextCreateDirCaption, 0)),
                                      owner, owner);
  ShowPath(dialog.control<QLabel>(ControlCurrentDirectory), block.path);
  auto* name = dialog.control<QLineEdit>(ControlNewDirectory);
  name->setMaxLength(kMaxNewName);
  QObject::connect(dialog.control<QPushButton>(ControlOk), &QPushButton::clicked, &dialog, [&] {
    // Built in a local copy, so a failed attempt leaves block.path as it was.
    std::string path = block.path;
    if (path.empty() || path.back() != '/') path += '/';
    path += frame::FromQt(name->text());
    std::string host = HostPath(path);
    // mkdir makes just the last part of the path and fails on a name that exists, so both a
    // missing parent and a duplicate end in the message.
    if (host.empty() || ::mkdir(host.c_str(), 0777) != 0) {
      frame::ShowMessageBox(&dialog, std::string(frame::LoadText(frame::TextCouldNotCreate, 0)) + path, "",
                            platform::MB_OK | platform::MB_ICONSTOP);
      dialog.done(0);
      return;
    }
    block.path = path + "/";
    dialog.done(1);
  });
  QObject::connect(dialog.control<QPushButton>(ControlCancel), &QPushButton::clicked, &dialog, &QDialog::reject);
  name->setFocus();
  return dialog.exec() == 1 ? 1 : 0;
}

}  // namespace icon
