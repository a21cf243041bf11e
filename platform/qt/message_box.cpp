#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/dialogs.h"

namespace platform::qt {
namespace {

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int id;
};

struct ButtonSet {
  uint32_t type;  // MB_OK ... MB_RETRYCANCEL
  std::vector<ButtonChoice> buttons;
  int escapeId;  // the answer Escape gives; 0 when Escape does nothing
};

// Windows: Escape answers Cancel where there is one, OK in a box with only
// OK, and does nothing in the others.
const std::array kButtonSets{
    ButtonSet{MB_OK, {{QMessageBox::Ok, IDOK}}, IDOK},
    ButtonSet{MB_OKCANCEL, {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL},
    ButtonSet{MB_ABORTRETRYIGNORE,
              {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}},
              0},
    ButtonSet{MB_YESNOCANCEL,
              {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}},
              IDCANCEL},
    ButtonSet{MB_YESNO, {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}, 0},
    ButtonSet{MB_RETRYCANCEL, {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL},
};

struct IconChoice {
  uint32_t code;
  QMessageBox::Icon icon;
};
constexpr std::array kIcons{
    IconChoice{MB_ICONHAND, QMessageBox::Critical},
    IconChoice{MB_ICONQUESTION, QMessageBox::Question},
    IconChoice{MB_ICONEXCLAMATION, QMessageBox::Warning},
    IconChoice{MB_ICONASTERISK, QMessageBox::Information},
};

const ButtonSet& buttonSetFor(uint32_t style) {
  for (const ButtonSet& set : kButtonSets)
    if (set.type == (style & MB_TYPEMASK)) return set;
  return kButtonSets.front();  // unknown types show OK, as Windows does
}

QMessageBox::Icon iconFor(uint32_t style) {
  for (const IconChoice& i : kIcons)
    if (i.code == (style & MB_ICONMASK)) return i.icon;
  return QMessageBox::NoIcon;
}

// QMessageBox finds an escape button by itself (a lone button, a No); this
// one escapes only where Windows would, and its close button likewise.
class WindowsMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  bool escapes = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && !escapes) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapes) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

void makeRoomForCaption(QMessageBox& box, const QString& caption) {
  const int wanted = widthForCaption(caption);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

// Room for the title in a bold face and for the title bar's buttons.
constexpr int kTitleBarButtons = 120;
int widthForCaption(const QString& caption) {
  QFont bold = QApplication::font();
  bold.setBold(true);
  return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarButtons;
}

QString normalizeLineBreaks(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

int runMessageBox(QWidget* owner, const QString& text, const QString& caption, uint32_t style) {
  const ButtonSet& set = buttonSetFor(style);
  WindowsMessageBox box(owner);
  box.setWindowTitle(caption);
  box.setTextFormat(Qt::PlainText);
  box.setText(normalizeLineBreaks(text));
  box.setIcon(iconFor(style));
  makeRoomForCaption(box, caption);
  std::vector<std::pair<QAbstractButton*, int>> answers;
  for (const ButtonChoice& b : set.buttons) {
    QPushButton* button = box.addButton(b.button);
    answers.emplace_back(button, b.id);
    if (b.id == set.escapeId) box.setEscapeButton(button);
  }
  box.escapes = set.escapeId != 0;
  const size_t defaultIndex = (style & MB_DEFMASK) >> 8;
  box.setDefaultButton(static_cast<QPushButton*>(answers[defaultIndex < answers.size() ? defaultIndex : 0].first));
  box.exec();
  for (const auto& [button, id] : answers)
    if (box.clickedButton() == button) return id;
  return set.escapeId ? set.escapeId : answers.front().second;
}

}  // namespace platform::qt
