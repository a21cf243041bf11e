#pragma once
// The help viewer's window: one document, titled as its help file says,
// with Contents, Back and Forward; links to the kit's other help documents
// open in the same window.
#include <QMainWindow>

class QTextBrowser;

namespace tools::winhelp {

class HelpWindow : public QMainWindow {
 public:
  HelpWindow(const QString& title, const QString& documentPath, bool markdown);

 private:
  QTextBrowser* browser_;
};

}  // namespace tools::winhelp
