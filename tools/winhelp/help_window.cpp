/*
 * Builds a main window around one text browser, which loads the document in the constructor and
 * keeps the history that the toolbar's actions move through.
 */
#include "tools/winhelp/help_window.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace tools::winhelp {

HelpWindow::HelpWindow(const QString& title, const QString& documentPath, bool markdown)
    : browser_(new QTextBrowser(this)) {
  setWindowTitle(title);
  browser_->setOpenExternalLinks(true);
  // Lets relative names in the document, such as images and links, be found in the document's own
  // directory.
  browser_->setSearchPaths({QFileInfo(documentPath).absolutePath()});
  // Markdown by its file name would need Qt 6.5's type guess; say it.
  const QUrl url = QUrl::fromLocalFile(QFileInfo(documentPath).absoluteFilePath());
  browser_->setSource(url, markdown ? QTextDocument::MarkdownResource : QTextDocument::HtmlResource);
  setCentralWidget(browser_);

  QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
  bar->setMovable(false);
  bar->addAction(QStringLiteral("&Contents"), browser_, &QTextBrowser::home);
  QAction* back = bar->addAction(QStringLiteral("&Back"), browser_, &QTextBrowser::backward);
  QAction* forward = bar->addAction(QStringLiteral("&Forward"), browser_, &QTextBrowser::forward);
  // The document was loaded before the connections below exist, so the starting state is set by
  // hand; from then on the browser's signals switch both actions.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  resize(760, 600);
}

}  // namespace tools::winhelp
