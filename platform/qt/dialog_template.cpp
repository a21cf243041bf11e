#include "platform/qt/dialog_template.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace platform::qt {
namespace {

using Kind = ControlTemplate::Kind;

// Control layouts, in dialog units, in the resource's order (the tab order).
constexpr ControlTemplate kTextBoxControls[] = {
    {Kind::Static, kIdPrompt, 5, 7, 164, 32, ""},
    {Kind::Edit, kIdEdit, 5, 41, 164, 12, ""},
    {Kind::DefaultButton, kIdOk, 36, 62, 40, 14, "&OK"},
    {Kind::Button, kIdCancel, 96, 62, 40, 14, "&Cancel"},
};

constexpr ControlTemplate kListBoxControls[] = {
    {Kind::ListBox, kIdList, 9, 4, 142, 113, ""},
    {Kind::DefaultButton, kIdOk, 40, 123, 30, 14, "&OK"},
    {Kind::Button, kIdCancel, 85, 123, 30, 14, "&Cancel"},
};

QWidget* makeControl(const ControlTemplate& c, QDialog* dialog) {
  switch (c.kind) {
    case Kind::Static: {
      auto* label = new QLabel(QString::fromUtf8(c.text), dialog);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case Kind::Edit:
      return new QLineEdit(dialog);
    case Kind::ListBox:
      return new QListWidget(dialog);
    case Kind::DefaultButton:
    case Kind::Button: {
      auto* button = new QPushButton(QString::fromUtf8(c.text), dialog);
      button->setDefault(c.kind == Kind::DefaultButton);
      button->setAutoDefault(true);
      return button;
    }
  }
  return nullptr;
}

}  // namespace

const DialogTemplate kTextBoxTemplate{65, 38, 175, 82, kTextBoxControls};
const DialogTemplate kListBoxTemplate{70, 23, 160, 144, kListBoxControls};

DialogUnits DialogUnits::forFont(const QFont& font) {
  // Windows' dialog base units: the average width of the 52 letters, rounded.
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
  const auto px = [this](int u) { return u * averageCharWidth / 4; };
  const auto py = [this](int u) { return u * charHeight / 8; };
  return {px(x), py(y), px(width), py(height)};
}

TemplateDialog::TemplateDialog(const DialogTemplate& tmpl, const QString& caption, QWidget* owner,
                               QWidget* ownerClient)
    : QDialog(owner), units_(DialogUnits::forFont(QApplication::font())) {
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  const QRect frame = units_.toPixels(tmpl.x, tmpl.y, tmpl.width, tmpl.height);
  setFixedSize(frame.size());
  const QPoint origin = ownerClient ? ownerClient->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  move(origin + frame.topLeft());
  for (const ControlTemplate& c : tmpl.controls) {
    QWidget* w = makeControl(c, this);
    w->setGeometry(units_.toPixels(c.x, c.y, c.width, c.height));
    w->setObjectName(QStringLiteral("control%1").arg(c.id));
    controls_[c.id] = w;
  }
}

QWidget* TemplateDialog::control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

}  // namespace platform::qt
