/*
 * Fills the shared About dialog with the Edit window's icon and three texts from the string table,
 * converted to Qt strings first.
 */
#include "iconeditor/frame/about_box.h"

#include "iconeditor/frame/app_icons.h"
#include "iconeditor/frame/string_table.h"
#include "platform/qt/dialogs.h"
#include "iconeditor/frame/qt_text.h"
#include "platform/qt/text.h"

namespace icon::frame {

void ShowAboutBox(QWidget* owner) {
  using frame::ToQt;
  platform::qt::runAboutBox(owner, EditWindowIcon(), ToQt(LoadText(TextAboutCaption, 0)),
                            ToQt(LoadText(TextAboutProduct, 1)), ToQt(LoadText(TextAboutVersion, 2)), {});
}

}  // namespace icon::frame
