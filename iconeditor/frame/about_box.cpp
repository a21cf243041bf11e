/*
 * Collects the Edit window's icon and three texts from the string table, converts the texts for Qt
 * and passes them to the platform's dialog.
 */
#include "iconeditor/frame/about_box.h"

#include "iconeditor/frame/app_icons.h"
#include "iconeditor/frame/string_table.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/text.h"

namespace icon::frame {

void ShowAboutBox(QWidget* owner) {
  using platform::qt::toQt;
  platform::qt::runAboutBox(owner, EditWindowIcon(), toQt(LoadText(TextAboutCaption, 0)),
                            toQt(LoadText(TextAboutProduct, 1)), toQt(LoadText(TextAboutVersion, 2)), {});
}

}  // namespace icon::frame
