#include "packaging/windows/maker_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>

#include <utility>

#include "base/version.h"
#include "packaging/icon_pixels.h"
#include "packaging/maker/maker_texts.h"
#include "packaging/tavix_icon.h"
#include "platform/platform.h"
#include "platform/qt/argb_icon.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/text.h"

namespace packaging::maker {
namespace {

using platform::qt::toQt;

// The answer that starts nothing more, for a box that was open while the
// program was told to end.
int answerThatDoesNothing(uint32_t style) {
  switch (style & platform::MB_TYPEMASK) {
    case platform::MB_YESNO: return platform::IDNO;
    case platform::MB_OKCANCEL: return platform::IDCANCEL;
    default: return platform::IDOK;
  }
}

QIcon aboutIcon() { return platform::qt::iconFromArgb(iconToArgb(kTavixIcon)); }

}  // namespace

MakerWindow::MakerWindow(ScriptCheck check, std::string besideInterpreter)
    : check_(std::move(check)), besideInterpreter_(std::move(besideInterpreter)) {
  QApplication::setWindowIcon(aboutIcon());  // the kit's icon on every window, not Qt's
  setObjectName(QStringLiteral("TVX_make"));
  setWindowTitle(QStringLiteral("TVX_make 2.5 Runtime Creation"));
  resize(500, 300);
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setAutoFillBackground(true);
  QPalette grey = client->palette();
  grey.setColor(QPalette::Window, QColor(192, 192, 192));  // LTGRAY_BRUSH
  client->setPalette(grey);
  setCentralWidget(client);
  buildMenu();
}

void MakerWindow::buildMenu() {
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Contents"), this, [this] { showContents(); });
  help->addAction(QStringLiteral("&About TVX_make v" TAVIX_VERSION " ..."), this, [this] { showAbout(); });
}

void MakerWindow::showContents() {
  platform::qt::runMessageBox(this, toQt(text::kHelpText), toQt(text::kHelpCaption), platform::MB_ICONINFORMATION);
  focusStep();
}

void MakerWindow::showAbout() {
  platform::qt::runAboutBox(this, aboutIcon(), QString(), QStringLiteral("Tavix Tools v2.51 for Windows"),
                            QStringLiteral("Runtime Creation Program"),
                            {QStringLiteral("Makes a standalone program of a Tavix script:"),
                             QStringLiteral("a copy of the interpreter that carries the script.")});
  focusStep();
}

void MakerWindow::focusStep() {
  // The step dialog is a window of its own, which
  // the window manager does not give the focus back to when a box owned by
  // the main window closes; its field takes it again, all selected, as a
  // dialog gives the focus to an edit control.
  if (!step_) return;
  step_->activateWindow();
  step_->raise();
  QWidget* field = step_->focusWidget() ? step_->focusWidget() : step_->control(kIdName);
  if (!field) return;
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

void MakerWindow::openStep(int number) {
  if (ending_) return;
  closeStep();
  step_ = new StepDialog(stepLayout(number), *this, centralWidget());
  step_->show();
  step_->control(kIdName)->setFocus();
}

void MakerWindow::closeStep() {
  if (!step_) return;
  step_->hide();
  step_->deleteLater();  // its own handler may still be running
  step_ = nullptr;
}

void MakerWindow::advance(int fromStep) { openStep(fromStep == 11 ? 22 : 33); }

void MakerWindow::startOver() {
  closeStep();
  QMetaObject::invokeMethod(this, [this] { openStep(11); }, Qt::QueuedConnection);  // WM_USER
}

void MakerWindow::endProgram() {
  closeStep();
  close();
}

int MakerWindow::guardedBox(QWidget* owner, const std::string& text, const std::string& caption, uint32_t style) {
  if (ending_) return answerThatDoesNothing(style);
  if (style & platform::MB_SYSTEMMODAL) return platform::qt::runMessageBox(owner, toQt(text), toQt(caption), style);
  inBox_ = true;
  int answer = platform::qt::runMessageBox(owner, toQt(text), toQt(caption), style);
  inBox_ = false;
  if (ending_) {  // the main window went while the box was open
    QCoreApplication::exit(0);
    answer = answerThatDoesNothing(style);
  }
  return answer;
}

void MakerWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  ending_ = true;
  if (!inBox_) QCoreApplication::exit(0);  // else once the box is gone
}

}  // namespace packaging::maker
