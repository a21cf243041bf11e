/*
 * Turns dialog templates, measured in dialog units, into Qt widgets. TemplateDialog takes its
 * units from the application font, sizes and places itself with them, then has TemplateControls
 * create each control as its child. Controls with an id are recorded in a map, through which
 * callers later reach them.
 */
#include "platform/qt/dialog_template.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string_view>

#include "platform/qt/dialogs.h"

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

// The new widget belongs to the parent, which deletes it; geometry and object name are left to the
// caller.
QWidget* makeControl(const ControlTemplate& c, QWidget* parent) {
  switch (c.kind) {
    case Kind::Static:
    case Kind::Label:
    case Kind::Title: {
      auto* label = new QLabel(QString::fromUtf8(c.text), parent);
      label->setAlignment((c.kind == Kind::Title ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
      label->setWordWrap(c.kind == Kind::Static);
      // Without this, QLabel would guess the format, and text that looks like HTML would be
      // rendered as markup.
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case Kind::Edit:
      return new QLineEdit(parent);
    case Kind::ListBox:
      return new QListWidget(parent);
    case Kind::DefaultButton:
    case Kind::Button: {
      auto* button = new QPushButton(QString::fromUtf8(c.text), parent);
      button->setDefault(c.kind == Kind::DefaultButton);
      button->setAutoDefault(true);
      return button;
    }
    case Kind::RadioButton:
      return new QRadioButton(QString::fromUtf8(c.text), parent);
    case Kind::GroupBox:
      return new QGroupBox(QString::fromUtf8(c.text), parent);
  }
  return nullptr;
}

}  // namespace

const DialogTemplate kTextBoxTemplate{65, 38, 175, 82, kTextBoxControls};
const DialogTemplate kListBoxTemplate{70, 23, 160, 144, kListBoxControls};

DialogUnits DialogUnits::forFont(const QFont& font) {
  // Windows' dialog base units: the average width of the 52 letters, rounded.
  const QFontMetrics metrics(font);
  // Dividing by 26, adding 1 and halving rounds the 52-letter average to nearest: a width of 390
  // gives 15, then 16 / 2 = 8 for an average of 7.5. The lower bound of 1 keeps units from
  // collapsing to zero.
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

// Multiplies before dividing to keep precision, and the integer division drops fractions. With an
// 8 by 16 font, the text box's edit field (5, 41, 164, 12) becomes (10, 82, 328, 24).
QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
  const auto px = [this](int u) { return u * averageCharWidth / 4; };
  const auto py = [this](int u) { return u * charHeight / 8; };
  return {px(x), py(y), px(width), py(height)};
}

TemplateControls::TemplateControls(std::span<const ControlTemplate> controls, const DialogUnits& units,
                                   QWidget* parent) {
  QLabel* mnemonicLabel = nullptr;
  for (const ControlTemplate& c : controls) {
    QWidget* w = makeControl(c, parent);
    w->setGeometry(units.toPixels(c.x, c.y, c.width, c.height));
    // A label's '&' key moves to the control after it, as in a Windows dialog.
    if (mnemonicLabel) mnemonicLabel->setBuddy(w);
    mnemonicLabel = c.kind == Kind::Label && std::string_view(c.text).find('&') != std::string_view::npos
                        ? static_cast<QLabel*>(w)
                        : nullptr;
    // Such a control is still created, placed and eligible as a label's buddy; it just cannot be
    // found by id.
    if (c.id == kNoControlId) continue;
    w->setObjectName(QStringLiteral("control%1").arg(c.id));
    byId_[c.id] = w;
  }
}

// Null for an unknown id. The typed overload casts without checking, so callers must name the
// control's real class.
QWidget* TemplateControls::find(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

TemplateDialog::TemplateDialog(const DialogTemplate& tmpl, const QString& caption, QWidget* owner,
                               QWidget* ownerClient)
    : QDialog(owner), units_(DialogUnits::forFont(QApplication::font())) {
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  const QRect frame = units_.toPixels(tmpl.x, tmpl.y, tmpl.width, tmpl.height);
  // A caption wider than the template widens the dialog, so the title bar
  // shows it whole; the controls keep their layout in the middle.
  const int width = std::max(frame.width(), widthForCaption(caption));
  setFixedSize(width, frame.height());
  // With no owner client area, the template's position counts from the screen origin.
  const QPoint origin = ownerClient ? ownerClient->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  move(origin + frame.topLeft());
  controls_ = TemplateControls(tmpl.controls, units_, this);
  // A 350 pixel frame widened to 400 moves the controls right by 25. Only direct children move,
  // since widgets nested inside a control, such as a list's viewport, travel with it.
  const int shift = (width - frame.width()) / 2;
  if (shift > 0)
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->move(child->pos() + QPoint(shift, 0));
}

}  // namespace platform::qt
