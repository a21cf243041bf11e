#pragma once
// Help through the kit's help viewer, winhelp (beside ravelle, else on the
// PATH): "winhelp FILE" shows a help file at its index. Help on help is the
// viewer's own file, winhelp.hlp. A window's help ends when it goes.
// $RAVELLE_HELP_VIEWER names another viewer to start the same way.
#include <QString>
#include <QWidget>

namespace icon::frame {

enum class HelpRequest { Index, HelpOnHelp };

// Starts the viewer for `owner`; says so in a box when there is none.
void WinHelp(QWidget* owner, HelpRequest request);
// Ends the viewers started for `owner`.
void QuitHelp(QWidget* owner);

// ravelle.hlp in the directory of the running program.
QString HelpFilePath();
// The viewer's path; empty when there is none.
QString HelpViewer();

}  // namespace icon::frame
