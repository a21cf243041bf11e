#pragma once
// Help through the kit's help viewer, winhelp (beside ravelle, else on the
// PATH): "winhelp FILE" shows a help file at its index. Help on help is the
// viewer's own file, winhelp.hlp. $RAVELLE_HELP_VIEWER names another viewer
// to start the same way. The viewer is a program of its own: a window that
// closes ends the viewers it started, but the end of the program does not.
#include <QString>
#include <QWidget>

namespace icon::frame {

enum class HelpRequest { Index, HelpOnHelp };

// Starts the viewer for `owner`; says so in a box when there is none.
void WinHelp(QWidget* owner, HelpRequest request);
// Ends the viewers started for `owner`.
void QuitHelp(QWidget* owner);
// While set (the program is closing), the viewers of a window that goes
// are left running.
void KeepHelpRunning(bool keep);

// ravelle.hlp in the directory of the running program.
QString HelpFilePath();
// The viewer's path; empty when there is none.
QString HelpViewer();

}  // namespace icon::frame
