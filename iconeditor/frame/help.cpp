/*
 * Finds a help viewer, starts it with a help file and files the process under the window that
 * asked, so that QuitHelp can end it. The processes belong to the application and delete
 * themselves when they finish; the QPointers in the map then turn null.
 */
#include "iconeditor/frame/help.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <map>
#include <vector>

#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/string_table.h"
#include "platform/platform.h"

namespace icon::frame {
namespace {

// The viewers each window started, by window.
std::multimap<const QWidget*, QPointer<QProcess>>& viewers() {
  static std::multimap<const QWidget*, QPointer<QProcess>> started;
  return started;
}

}  // namespace

QString HelpFilePath() {
  return QCoreApplication::applicationDirPath() + '/' + QString::fromLatin1(TextOf(TextHelpFile));
}

QString HelpViewer() {
  QString chosen = qEnvironmentVariable("RAVELLE_HELP_VIEWER");
  // A viewer named here is final: if it is not executable the result is empty, with no search
  // elsewhere.
  if (!chosen.isEmpty()) return QFileInfo(chosen).isExecutable() ? chosen : QString();
  QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/winhelp");
  QFileInfo info(beside);
  if (info.isFile() && info.isExecutable()) return beside;
  return QStandardPaths::findExecutable(QStringLiteral("winhelp"));
}

void WinHelp(QWidget* owner, HelpRequest request) {
  QString viewer = HelpViewer();
  QString file = request == HelpRequest::Index ? HelpFilePath() : QStringLiteral("winhelp.hlp");
  auto* process = new QProcess(qApp);
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  if (!viewer.isEmpty()) process->start(viewer, {file});
  if (viewer.isEmpty() || !process->waitForStarted(5000)) {
    // A process that failed to start sends no finished signal, so deleteLater would not run.
    delete process;
    ShowMessageBox(owner, LoadText(TextHelpMissing, 0), LoadText(TextHelpCaption, 1),
                   platform::MB_OK | platform::MB_ICONINFORMATION);
    return;
  }
  viewers().emplace(owner, process);
}

void QuitHelp(QWidget* owner) {
  auto [from, to] = viewers().equal_range(owner);
  // Viewers already closed are null here and skipped; terminate does not wait for the others.
  for (auto it = from; it != to; ++it)
    if (it->second) it->second->terminate();
  // A later window at the same address must not inherit these entries.
  viewers().erase(from, to);
}

}  // namespace icon::frame
