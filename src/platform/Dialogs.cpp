#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Handler.h"

namespace tiravel {
namespace {

// Runs the accepting hook before the dialog closes, so an error box shows over it.
class OpenDialog : public QFileDialog {
 public:
  OpenDialog(QWidget* parent, const QString& folder, const QString& filter,
             const std::function<void(const QString&)>& accepting)
      : QFileDialog(parent, QString(), folder, filter), accepting_(accepting) {
    // Qt's own dialog, whatever the desktop: a desktop's dialog would keep its own history of
    // recent files. The filter reads as the pattern alone ("*.mp3").
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
  }

  void accept() override {
    const QStringList files = selectedFiles();
    QFileInfo chosen(files.value(0));
    if (files.isEmpty() || chosen.isDir()) {
      QFileDialog::accept();  // lets the dialog enter folders
      return;
    }
    RunHandler([&] { accepting_(files.first()); });
    QFileDialog::accept();
  }

 private:
  std::function<void(const QString&)> accepting_;
};

// The boxes' button texts are the program's own, not Qt's translated ones.
void NameButtons(QMessageBox& box) {
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("OK"));
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(QStringLiteral("Cancel"));
}

class QtDialogs : public Dialogs {
 public:
  void ErrorBox(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    NameButtons(box);
    box.exec();
  }
  void MessageBox(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    NameButtons(box);
    box.exec();
  }
  bool ConfirmOkCancel(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel);
    NameButtons(box);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
  }
  void OpenFile(QWidget* parent, const QString& startFolder, const QString& filter,
                const std::function<void(const QString&)>& accepting) override {
    OpenDialog dialog(parent, startFolder, filter, accepting);
    dialog.exec();
  }
};

Dialogs* g_override = nullptr;

}  // namespace

Dialogs& AppDialogs() {
  static QtDialogs real;
  return g_override ? *g_override : real;
}

void SetAppDialogs(Dialogs* dialogs) { g_override = dialogs; }

}  // namespace tiravel
