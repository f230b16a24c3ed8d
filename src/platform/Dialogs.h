// Every modal box goes through this interface, so that tests can record and answer them.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tiravel {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Stop icon, one OK button.
  virtual void ErrorBox(const QString& caption, const QString& text) = 0;
  // No icon, one OK button.
  virtual void MessageBox(const QString& caption, const QString& text) = 0;
  // Warning icon, OK (default, Enter) and Cancel (Escape, closing the box); true for OK.
  virtual bool ConfirmOkCancel(const QString& caption, const QString& text) = 0;
  // Modal open-file dialog; `accepting` runs with the chosen path while the dialog is still open.
  virtual void OpenFile(QWidget* parent, const QString& startFolder, const QString& filter,
                        const std::function<void(const QString&)>& accepting) = 0;
};

Dialogs& AppDialogs();
// Replaces the dialogs (tests); nullptr restores the real ones.
void SetAppDialogs(Dialogs* dialogs);

}  // namespace tiravel
