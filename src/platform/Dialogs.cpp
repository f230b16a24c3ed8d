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

class QtDialogs : public Dialogs {
 public:
  void ErrorBox(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.exec();
  }
  void MessageBox(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
  }
  bool ConfirmOkCancel(const QString& caption, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel);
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
