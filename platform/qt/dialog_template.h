#pragma once
// Dialog templates made into widgets, and the conversion from dialog units
// to pixels by the dialog's font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height.
#include <QDialog>
#include <QFont>
#include <QRect>

#include <map>
#include <span>

#include "platform/control_template.h"

namespace platform::qt {

struct DialogUnits {
  int averageCharWidth = 4;
  int charHeight = 8;
  static DialogUnits forFont(const QFont& font);
  QRect toPixels(int x, int y, int width, int height) const;
};

// A template's controls made on a parent and placed in its units, in the
// template's order (the tab order). Those with an id are named "control<id>"
// and found by it.
class TemplateControls {
 public:
  TemplateControls() = default;
  TemplateControls(std::span<const ControlTemplate> controls, const DialogUnits& units, QWidget* parent);
  QWidget* find(int id) const;
  template <typename W>
  W* find(int id) const {
    return static_cast<W*>(find(id));
  }

 private:
  std::map<int, QWidget*> byId_;
};

// The interpreter's "TEXTBOX" and "LISTBOX" dialogs.
extern const DialogTemplate kTextBoxTemplate;
extern const DialogTemplate kListBoxTemplate;
enum : int { kIdOk = 1, kIdCancel = 2, kIdPrompt = 21, kIdEdit = 22, kIdList = 100 };

// A dialog laid out from a template, its controls reachable by id.
class TemplateDialog : public QDialog {
 public:
  // The template's position is taken from the owner's client area, as
  // Windows places a dialog without DS_ABSALIGN.
  TemplateDialog(const DialogTemplate& tmpl, const QString& caption, QWidget* owner, QWidget* ownerClient);
  QWidget* control(int id) const { return controls_.find(id); }
  template <typename W>
  W* control(int id) const {
    return controls_.find<W>(id);
  }
  const DialogUnits& units() const { return units_; }

 private:
  DialogUnits units_;
  TemplateControls controls_;
};

}  // namespace platform::qt
