#pragma once
// Dialog templates in dialog units, as a resource script gives them, and the
// conversion to pixels from the dialog's font: a horizontal unit is a quarter
// of the font's average character width, a vertical unit an eighth of its
// height.
#include <QDialog>
#include <QFont>
#include <QRect>

#include <map>
#include <span>

namespace platform::qt {

struct DialogUnits {
  int averageCharWidth = 4;
  int charHeight = 8;
  static DialogUnits forFont(const QFont& font);
  QRect toPixels(int x, int y, int width, int height) const;
};

struct ControlTemplate {
  enum class Kind { Static, Edit, ListBox, DefaultButton, Button };
  Kind kind;
  int id;
  int x, y, width, height;
  const char* text;  // UTF-8; empty when set at run time
};

struct DialogTemplate {
  int x, y, width, height;
  std::span<const ControlTemplate> controls;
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
  QWidget* control(int id) const;
  template <typename W>
  W* control(int id) const {
    return static_cast<W*>(control(id));
  }
  const DialogUnits& units() const { return units_; }

 private:
  DialogUnits units_;
  std::map<int, QWidget*> controls_;
};

}  // namespace platform::qt
