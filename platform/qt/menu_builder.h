#pragma once
// The interpreter's menu bar as Qt menus: pop-ups, commands, separators,
// check and gray states, '&' mnemonics, and the pop-up Windows puts at the
// right end of the bar (MF_HELP, or a title starting with the byte 8).
#include <QMenuBar>

#include <functional>

#include "platform/platform.h"

namespace platform::qt {

using CommandSink = std::function<void(unsigned id)>;

// A new menu bar for the items; choosing a command calls the sink with its id.
QMenuBar* buildMenuBar(const MenuBar& bar, const CommandSink& onCommand, QWidget* parent = nullptr);

// The title a pop-up shows: the byte 8 that right-justifies it is dropped,
// and a blank title keeps a width the user can click.
QString popupTitle(const std::string& text);

// True when the pop-up belongs at the right end of the bar.
bool placedAtRightEnd(const MenuItem& popup);

}  // namespace platform::qt
