#pragma once
// "About Ravelle": the program's icon, its name and version, one OK button.
#include <QWidget>

namespace icon::frame {

void ShowAboutBox(QWidget* owner);

}  // namespace icon::frame
