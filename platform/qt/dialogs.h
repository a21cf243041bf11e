#pragma once
// The modal boxes and dialogs of the interpreter, in Qt terms (texts are
// UTF-8 QStrings here; QtPlatform converts). Each runs its own event loop
// and returns the answer.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform::qt {

// MessageBox: the MB_ buttons, icon and default button of the style; the
// ID code of the answer.
int runMessageBox(QWidget* owner, const QString& text, const QString& caption, uint32_t style);
// Windows widened a box to show its whole caption; a window manager elides a
// title that does not fit. The width a box needs for its caption.
int widthForCaption(const QString& caption);
// Windows line breaks ("\r\n", "\r") become "\n".
QString normalizeLineBreaks(QString text);

void runAboutBox(QWidget* owner, const QIcon& icon, const QString& caption, const QString& productLine,
                 const QString& versionLine, const QStringList& noticeLines);

// "TEXTBOX": the text on OK, none on Cancel or Escape.
std::optional<QString> runTextBox(QWidget* owner, QWidget* ownerClient, const QString& caption,
                                  const QString& prompt, const QString& initial);

// "LISTBOX": the chosen row on OK or a double click, none on Cancel.
std::optional<int> runListBox(QWidget* owner, QWidget* ownerClient, const QString& caption, const QStringList& items);

struct FileRequest {
  QString title;
  std::vector<std::pair<QString, QString>> filters;  // description, "*.a;*.b"
  int filterIndex = 1;
  QString initialFile;  // a name, a path or a pattern
  QString initialDir;
};
// Qt's own (not the desktop's) open-file dialog; the chosen path or none.
std::optional<QString> runOpenFile(QWidget* owner, const FileRequest& request);
// "Script Files(*.TVX)" + "*.tvx;*.txt" as a Qt name filter whose patterns
// are the second half, shown with the first half's text.
QString qtNameFilter(const QString& description, const QString& patterns);

}  // namespace platform::qt
