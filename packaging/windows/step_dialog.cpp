/*
 * Runs one step's dialog, in which the user names a file by typing or from the lists, and OK
 * either hands it to the step's check or lists the directory it names. The list handlers write
 * into the name field, and onOk takes its name from there. pattern_ is kept from one directory to
 * the next and completes a name that turns out to be a directory. Steps 11 and 22 move on through
 * the host; step 33 makes the program and asks whether to start over.
 */
#include "packaging/windows/step_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QValidator>

#include <filesystem>

#include "base/collate.h"
#include "base/cp1252.h"
#include "dosfs/dosfs.h"
#include "packaging/maker/dir_list.h"
#include "packaging/maker/maker_texts.h"
#include "packaging/windows/step_host.h"
#include "platform/platform.h"
#include "platform/qt/dialog_template.h"
#include "platform/qt/text.h"

namespace packaging::maker {
namespace {

using platform::qt::fromQt;
using platform::qt::toQt;

constexpr int kNameLimit = 80;  // EM_LIMITTEXT: what can be typed

// Limits typing only; names the dialog puts into the field may be longer.
class TypingLimit : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // Invalid makes the field take the edit back: with 80 characters in it, the next one typed
    // does not appear.
    return input.size() <= kNameLimit ? Acceptable : Invalid;
  }
};

// Strips spaces only, not tabs: "  a b " has its first other character at 2 and its last at 4, so
// 3 characters, "a b", remain. Text of blanks alone must return early, as substr would throw on
// npos.
std::string trimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

QFont dialogFont() { return QFont(QStringLiteral("Arial"), 9); }

void fillList(QListWidget* list, const std::vector<std::string>& entries) {
  const QSignalBlocker quiet(list);  // LBN_SELCHANGE comes from the user only
  list->clear();
  for (const std::string& e : entries) list->addItem(toQt(e));
}

}  // namespace

// Both references are kept, so layout and host must outlive the dialog. The order matters: the
// units need the font, initDialog needs the controls, and a proposed name must come after
// initDialog, which puts the pattern into the same field.
StepDialog::StepDialog(const StepLayout& layout, StepHost& host, QWidget* parent)
    : QDialog(parent), layout_(layout), host_(host) {
  setWindowFlags(Qt::Widget);  // inside the main window's client area, as a pop-up without caption shows
  setObjectName(QStringLiteral("step%1").arg(layout.number));
  setFont(dialogFont());
  buildControls();
  initDialog();
  if (layout_.number == 11) proposeInterpreter();
  if (layout_.number == 33) proposeOutputName();
}

void StepDialog::buildControls() {
  const auto units = platform::qt::DialogUnits::forFont(font());
  const QRect frame = units.toPixels(kStepX, kStepY, layout_.width, layout_.height);
  setGeometry(frame);
  setPalette(QApplication::palette());  // a dialog's own face over the grey client area
  setAutoFillBackground(true);
  controls_ = platform::qt::TemplateControls(layout_.controls, units, this);
  name_ = controls_.find<QLineEdit>(kIdName);
  name_->setValidator(new TypingLimit(name_));
  currentDir_ = controls_.find<QLabel>(kIdCurrentDir);
  files_ = controls_.find<QListWidget>(kIdFileList);
  directories_ = controls_.find<QListWidget>(kIdDirList);
  ok_ = controls_.find<QPushButton>(kIdOk);
  connect(ok_, &QPushButton::clicked, this, [this] { onOk(); });
  connect(controls_.find<QPushButton>(kIdHelp), &QPushButton::clicked, this, [this] { onHelp(); });
  connect(controls_.find<QPushButton>(kIdCancel), &QPushButton::clicked, this, [this] { onCancel(); });
  // Fires for setName as well as for typing, so OK also follows the names the dialog fills in.
  connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) { ok_->setEnabled(!t.isEmpty()); });
  connect(files_, &QListWidget::itemSelectionChanged, this, [this] { onFileSelected(); });
  // onOk reads the name field, not the list; the click that selected the entry has already copied
  // its name there.
  connect(files_, &QListWidget::itemDoubleClicked, this, [this] { onOk(); });
  connect(directories_, &QListWidget::itemSelectionChanged, this, [this] { onDirectorySelected(); });
  connect(directories_, &QListWidget::itemDoubleClicked, this, [this] { onDirectoryDoubleClicked(); });
}

// The check and make functions get this dialog as their Boxes, so their boxes also pass the host's
// guard, with the dialog as owner.
int StepDialog::messageBox(const std::string& text, const std::string& caption, uint32_t style) {
  return host_.guardedBox(this, text, caption, style);
}

void StepDialog::initDialog() {
  pattern_ = layout_.initialPattern;
  std::string left;
  listDirectories(pattern_, left);
  listFiles(pattern_);
  // All selected, so that typing replaces the pattern.
  setName(pattern_, true);
}

// The tavix installed beside TVX_make, which is the interpreter to copy:
// on Linux it is neither in the user's folder nor named *.exe.
void StepDialog::proposeInterpreter() {
  const std::string& beside = host_.besideInterpreter();
  // With no interpreter there, the field keeps the pattern from initDialog.
  if (!beside.empty() && findExistingHostFile(beside)) setName(base::utf8ToCp1252(beside), true);
}

// The script's name, lower case, up to its first dot, with ".exe".
void StepDialog::proposeOutputName() {
  const std::string path = base::utf8ToCp1252(host_.state().achScriptFilename);
  std::string name(dosfs::namePart(path));
  base::ansiLowerInPlace(name.data());
  // "My.Long.txt" becomes "my.exe"; without a dot, find gives npos and the whole name is kept.
  name = name.substr(0, name.find('.')) + ".exe";
  setName(name, true);
}

bool StepDialog::listDirectories(const std::string& spec, std::string& patternLeft) {
  const std::optional<std::string> pattern = enterPathSpec(spec);
  // A bad spec leaves patternLeft, the list and the label as they were. enterPathSpec has to come
  // first, since the calls that fill the list and the label are given no path.
  if (!pattern) return false;
  patternLeft = *pattern;
  fillList(directories_, directoryListEntries());
  currentDir_->setText(toQt(currentDirectoryText()));
  return true;
}

void StepDialog::listFiles(const std::string& pattern) { fillList(files_, fileListEntries(pattern)); }

void StepDialog::setName(const std::string& text, bool selectAll) {
  name_->setText(toQt(text));
  if (selectAll) name_->selectAll();
}

void StepDialog::selectNameField() {
  name_->selectAll();
  name_->setFocus();
}

// Step 3 takes a name for the output only when its last part has the
// extension EXE (in any case); anything else names a directory.
bool StepDialog::namesExecutable(const std::string& name) const {
  std::string last(dosfs::namePart(name));
  base::ansiUpperInPlace(last.data());
  const size_t dot = last.find('.');
  // The extension runs from the first dot: "prog.exe" passes, while "a.b.exe" leaves ".B.EXE" and
  // does not; ".exe" fails because nothing stands before its dot.
  return dot != std::string::npos && dot > 0 && last.substr(dot) == ".EXE";
}

void StepDialog::onOk() {
  typed_ = trimBlanks(fromQt(name_->text()));
  // A name with a wildcard can only be a spec to list, so it skips the file tests. A plain name
  // that is no existing file, or in step 33 no program name, falls through and is taken as a
  // directory.
  if (!dosfs::hasWildcard(typed_)) {
    if (layout_.number != 33) {
      if (const std::optional<std::string> found = findExistingFile(typed_)) {
        MakerState& state = host_.state();
        const int passed =
            layout_.number == 11 ? checkTavix(*this, state, *found) : checkScript(*this, state, *found);
        // A refused file leaves the step open with the field unchanged.
        if (!passed) return;
        // Has to follow checkScript: the question is about the script path in the host's state.
        if (layout_.number == 22 && !scriptMayBeMade()) return selectNameField();  // to choose again
        // The host hides this dialog and marks it for deletion, so nothing may follow but the
        // return.
        host_.advance(layout_.number);
        return;
      }
    } else if (namesExecutable(typed_)) {
      MakerState& state = host_.state();
      // Each part runs only if the one before succeeded; after a failure step 33 stays open for
      // another try.
      if (checkFinalExe(*this, state, typed_) && makeFinalExe(*this, state)) askForAnother();
      return;
    }
    // With the pattern "*.*", "SRC" becomes "SRC\*.*", and "SRC\" or "SRC/" gets no second
    // separator. The empty test stands first because back() needs a character.
    if (typed_.empty() || (typed_.back() != '\\' && typed_.back() != '/')) typed_ += '\\';
    typed_ += pattern_;
  }
  std::string pattern;
  if (!listDirectories(typed_, pattern)) {
    // pattern_ and the field stay as they were, so the user can correct the spec just typed.
    messageBox(text::kInvalidPath, text::kCaption, platform::MB_OK);
  } else {
    typed_ = pattern;
    listFiles(typed_);
    // The pattern left from the spec becomes the dialog's own, used from now on for directories
    // picked in the list.
    pattern_ = typed_;
    setName(typed_, false);
  }
  selectNameField();
}

// The kit's check of the script just accepted: where a statement cannot
// run, the user makes the program all the same or chooses again. A clean
// script asks nothing.
bool StepDialog::scriptMayBeMade() {
  const ScriptCheck& check = host_.scriptCheck();
  if (!check) return true;
  const std::string& path = host_.state().achScriptFilename;
  const std::string name = std::filesystem::path(path).filename().string();
  const std::vector<ScriptFinding> found = check(path, name);
  // Findings that are not errors do not hold the user up.
  if (!anyError(found)) return true;
  // No is the default button, so Enter alone does not accept a faulty script. It is also the
  // answer guardedBox gives when the main window is closed behind the box.
  return messageBox(makeAnywayQuestion(base::utf8ToCp1252(name), found), text::kCaption,
                    platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2) == platform::IDYES;
}

void StepDialog::askForAnother() {
  const std::string question = std::string(text::kCreated) + "\n" + text::kAnother;
  if (messageBox(question, text::kCaption, platform::MB_YESNO | platform::MB_ICONINFORMATION) == platform::IDYES)
    host_.startOver();
  else
    host_.endProgram();
}

void StepDialog::onFileSelected() {
  QListWidgetItem* item = files_->currentItem();
  // An item can stay current after it is deselected; the field then keeps its text.
  if (!item || !item->isSelected()) return;
  typed_ = fromQt(item->text());
  setName(typed_, false);
}

void StepDialog::onDirectorySelected() {
  QListWidgetItem* item = directories_->currentItem();
  if (!item || !item->isSelected()) return;
  // The pattern goes along, so OK on this text lists the chosen directory with the same filter.
  typed_ = selectedName(fromQt(item->text())) + pattern_;
  setName(typed_, false);
}

void StepDialog::onDirectoryDoubleClicked() {
  QListWidgetItem* item = directories_->currentItem();
  if (!item) return;
  std::string left;
  // Refilling the list deletes its items, so item must not be used after this call. What is left
  // of the spec is dropped: unlike onOk, a double click changes the directory and keeps pattern_.
  listDirectories(selectedName(fromQt(item->text())), left);
  listFiles(pattern_);
  setName(pattern_, false);
  selectNameField();
}

void StepDialog::onHelp() { messageBox(layout_.helpText, layout_.helpCaption, platform::MB_ICONINFORMATION); }

void StepDialog::onCancel() {
  // The button set and the ending answer come as a pair from the layout; an answer the buttons
  // cannot give would leave Cancel without effect.
  if (messageBox(text::kEndQuestion, text::kCaption, layout_.cancelButtons | platform::MB_ICONQUESTION) ==
      layout_.endingAnswer)
    host_.endProgram();
}

// QDialog's own reject is not called, as it would hide the dialog even when the user chooses to go
// on.
void StepDialog::reject() { onCancel(); }

// The dialog's modal frame, drawn on its own edge.
void StepDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  QStyleOptionFrame frame;
  // initFrom sets the state afresh, so the raised flag is added after it.
  frame.initFrom(this);
  frame.lineWidth = 2;
  frame.state |= QStyle::State_Raised;
  style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}

}  // namespace packaging::maker
