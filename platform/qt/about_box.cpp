/*
 * Builds a modal about box from top to bottom: the icon beside the product and version lines, then
 * the notice lines and a centred OK button. The call returns only when the user closes the box,
 * and the dialog, a local object, then deletes its child widgets.
 */
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "platform/qt/dialogs.h"

namespace platform::qt {

void runAboutBox(QWidget* owner, const QIcon& icon, const QString& caption, const QString& productLine,
                 const QString& versionLine, const QStringList& noticeLines) {
  QDialog dialog(owner);
  dialog.setWindowTitle(caption);
  // CustomizeWindowHint turns off the default decorations, so just the ones listed here are asked
  // for.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(&dialog);
  auto* head = new QHBoxLayout;
  auto* iconLabel = new QLabel(&dialog);
  iconLabel->setPixmap(icon.pixmap(32, 32));
  head->addWidget(iconLabel, 0, Qt::AlignTop);
  auto* titles = new QVBoxLayout;
  for (const QString& line : {productLine, versionLine}) {
    auto* label = new QLabel(line, &dialog);
    // Without this QLabel guesses the format, and text that looks like markup would be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    titles->addWidget(label);
  }
  head->addLayout(titles, 1);
  layout->addLayout(head);
  for (const QString& line : noticeLines) {
    auto* label = new QLabel(line, &dialog);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
  }
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  buttons->setCenterButtons(true);
  layout->addWidget(buttons);
  // A spacer without height, there to keep the dialog at least as wide as its caption asks for.
  layout->addSpacerItem(new QSpacerItem(widthForCaption(caption), 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  dialog.exec();
}

}  // namespace platform::qt
