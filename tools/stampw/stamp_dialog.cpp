#include "tools/stampw/stamp_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <optional>

#include "platform/clipboard/clipboard.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/text.h"
#include "tools/stampw/style_choices.h"

namespace tools::stampw {
namespace {

// Adding the field and the button to the row's layout makes the row their parent, so the line
// edits, created without a parent, are freed along with the dialog.
QWidget* withBrowse(QLineEdit* field, QPushButton* button) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field, 1);
  layout->addWidget(button);
  return row;
}

}  // namespace

StampDialog::StampDialog(const QString& installDir, const QString& stamper)
    : installDir_(installDir),
      stamper_(stamper),
      image_(new QLineEdit),
      icon_(new QLineEdit),
      name_(new QLineEdit),
      style_(new QComboBox),
      result_(new QPlainTextEdit) {
  setWindowTitle(QStringLiteral("Embed Icon - Tavix Runtime"));
  name_->setMaxLength(5);
  name_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^ ]{0,5}")), name_));
  name_->setPlaceholderText(QStringLiteral("five characters"));
  for (const StyleChoice& choice : styleChoices())
    style_->addItem(QString::fromStdString(choice.meaning), QString::fromStdString(choice.argument));
  result_->setReadOnly(true);
  result_->setMaximumBlockCount(20);

  auto* browseImage = new QPushButton(QStringLiteral("Browse..."));
  auto* browseIcon = new QPushButton(QStringLiteral("Browse..."));
  connect(browseImage, &QPushButton::clicked, this,
          [this] { browse(image_, QStringLiteral("Choose the Tavix runtime"), QStringLiteral("Programs"), QStringLiteral("*")); });
  connect(browseIcon, &QPushButton::clicked, this,
          [this] { browse(icon_, QStringLiteral("Choose the icon"), QStringLiteral("Icons"), QStringLiteral("*.ico")); });

  // Each label's Alt letter goes to its field; a row with a Browse button
  // would otherwise hand it to the row, which takes no focus.
  auto* form = new QFormLayout;
  auto addRow = [form](const QString& label, QWidget* field, QWidget* row) {
    auto* text = new QLabel(label);
    text->setBuddy(field);
    form->addRow(text, row ? row : field);
  };
  addRow(QStringLiteral("&Runtime:"), image_, withBrowse(image_, browseImage));
  addRow(QStringLiteral("&Icon file:"), icon_, withBrowse(icon_, browseIcon));
  addRow(QStringLiteral("&Name:"), name_, nullptr);
  addRow(QStringLiteral("&Window:"), style_, nullptr);
  form->addRow(QStringLiteral("Result:"), result_);

  auto* buttons = new QDialogButtonBox;
  stampButton_ = buttons->addButton(QStringLiteral("&Stamp"), QDialogButtonBox::AcceptRole);
  checkButton_ = buttons->addButton(QStringLiteral("&Check"), QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Close);
  disconnect(buttons, nullptr, this, nullptr);
  connect(stampButton_, &QPushButton::clicked, this, &StampDialog::stamp);
  connect(checkButton_, &QPushButton::clicked, this, &StampDialog::check);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(560, 300);

  connect(&process_, &QProcess::finished, this, &StampDialog::finished);
  connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
    if (e != QProcess::FailedToStart) return;
    result_->setPlainText(QStringLiteral("Cannot start %1.").arg(stamper_));
    setBusy(false);
  });
}

// The kit's own file dialog, as the shell's: whole names in the list, a
// typed pattern filters it, a typed name is read in the folder shown.
void StampDialog::browse(QLineEdit* field, const QString& caption, const QString& description,
                         const QString& patterns) {
  platform::qt::FileRequest request;
  request.title = caption;
  request.filters = {{description, patterns}};
  request.initialDir = installDir_;
  request.initialFile = field->text();  // a path: the dialog opens in its folder
  if (std::optional<QString> chosen = platform::qt::runOpenFile(this, request)) field->setText(*chosen);
}

void StampDialog::stamp() {
  if (image_->text().isEmpty() || icon_->text().isEmpty()) {
    result_->setPlainText(QStringLiteral("Choose the runtime and the icon file first."));
    return;
  }
  if (name_->text().size() != 5) {
    result_->setPlainText(QStringLiteral("The name must have exactly five characters."));
    return;
  }
  run({image_->text(), icon_->text(), name_->text(), style_->currentData().toString()});
}

void StampDialog::check() {
  if (image_->text().isEmpty()) {
    result_->setPlainText(QStringLiteral("Choose the runtime first."));
    return;
  }
  run({image_->text(), QStringLiteral("CHECK")});
}

void StampDialog::run(const QStringList& arguments) {
  if (stamper_.isEmpty()) {
    result_->setPlainText(QStringLiteral("The kit's TVX_embd is not installed beside stampw (%1).")
                              .arg(QCoreApplication::applicationDirPath()));
    return;
  }
  setBusy(true);
  result_->setPlainText(QStringLiteral("Running TVX_embd..."));
  process_.start(stamper_, arguments);
}

void StampDialog::finished() {
  // TVX_embd always ends with 1; what it did is its clipboard text.
  std::optional<std::string> text = platform::clipboard::readText();
  QString shown = text ? platform::qt::toQt(*text) : QStringLiteral("TVX_embd left nothing on the clipboard.");
  // Turns CR LF line ends into plain line feeds for the text view.
  shown.remove(QLatin1Char('\r'));
  result_->setPlainText(shown);
  setBusy(false);
}

void StampDialog::setBusy(bool busy) {
  stampButton_->setEnabled(!busy);
  checkButton_->setEnabled(!busy);
}

}  // namespace tools::stampw
