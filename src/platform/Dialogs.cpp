#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>

#include "platform/Handler.h"
#include "platform/WindowFocus.h"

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
    // The size, kind and date columns as wide as what they show; the name takes the rest.
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
      QHeaderView* header = details->header();
      header->setStretchLastSection(false);
      header->setSectionResizeMode(QHeaderView::ResizeToContents);
      header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
  }

  void accept() override {
    const QStringList files = selectedFiles();
    QFileInfo chosen(files.value(0));
    if (files.isEmpty() || chosen.isDir()) {
      QFileDialog::accept();  // lets the dialog enter folders
      return;
    }
    RunHandler([&] { accepting_(files.first()); });
    // Closed whatever the hook made of the file: a name typed for a file that is not there got the
    // hook's one box already, and Qt's own check would add a second and keep the dialog open.
    QDialog::accept();
  }

 private:
  std::function<void(const QString&)> accepting_;
};

// A box centred on the screen, its window manager's frame included. Qt places a box by a guess of
// the frame before it is shown; it is centred as it is shown, and again once it is on screen and
// the window manager's frame around it is known.
//
// A box belongs to the window the user worked in (the last active one still shown): the window
// manager keeps it above that window, also when the window stands above other programs' windows.
class CentredBox : public QMessageBox {
 public:
  CentredBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons)
      : QMessageBox(icon, caption, text, buttons, LastActiveWindow()) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    framed_ = false;
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    Centre();
  }
  // The first exposure comes after the window manager has framed the box.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == windowHandle() && event->type() == QEvent::Expose && !framed_) {
      framed_ = true;
      QTimer::singleShot(0, this, [this] { Centre(); });
    }
    return QMessageBox::eventFilter(watched, event);
  }

 private:
  // The client area placed so that the frame around it is centred.
  void Centre() {
    const QRect screen = this->screen()->geometry();
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const int frameWidth = width() + frame.left() + frame.right();
    const int frameHeight = height() + frame.top() + frame.bottom();
    setGeometry(screen.x() + (screen.width() - frameWidth) / 2 + frame.left(),
                screen.y() + (screen.height() - frameHeight) / 2 + frame.top(), width(), height());
  }

  bool framed_ = false;
};

// The boxes' button texts are the program's own, not Qt's translated ones.
void NameButtons(QMessageBox& box) {
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setText(QStringLiteral("OK"));
  if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) cancel->setText(QStringLiteral("Cancel"));
}

class QtDialogs : public Dialogs {
 public:
  void ErrorBox(const QString& caption, const QString& text) override {
    CentredBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    NameButtons(box);
    box.exec();
  }
  void MessageBox(const QString& caption, const QString& text) override {
    CentredBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    NameButtons(box);
    box.exec();
  }
  bool ConfirmOkCancel(const QString& caption, const QString& text) override {
    CentredBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok | QMessageBox::Cancel);
    NameButtons(box);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
  }
  void OpenFile(QWidget* parent, const QString& startFolder, const QString& filter,
                const std::function<void(const QString&)>& accepting) override {
    OpenDialog dialog(parent, startFolder, filter, accepting);
    // Wide enough for the name, size, kind and date columns to show whole.
    const QRect screen = dialog.screen()->availableGeometry();
    dialog.resize(std::min(900, screen.width() - 40), std::min(540, screen.height() - 40));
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
