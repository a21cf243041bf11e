#pragma once
// stampw's dialog: a runtime image, an icon file, a five-character name and
// a window style; Stamp and Check run TVX_embd and show what it left on the
// clipboard.
#include <QDialog>
#include <QProcess>
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tools::stampw {

class StampDialog : public QDialog {
 public:
  // `installDir`: where the file dialogs start; `stamper`: the TVX_embd to
  // run, empty when the kit has none.
  StampDialog(const QString& installDir, const QString& stamper);

 private:
  void browse(QLineEdit* field, const QString& caption, const QString& description, const QString& patterns);
  void stamp();
  void check();
  void run(const QStringList& arguments);
  void finished();
  void setBusy(bool busy);

  QString installDir_, stamper_;
  QLineEdit* image_;
  QLineEdit* icon_;
  QLineEdit* name_;
  QComboBox* style_;
  QPlainTextEdit* result_;
  QPushButton* stampButton_;
  QPushButton* checkButton_;
  QProcess process_;
};

}  // namespace tools::stampw
