// Dialogs for tests: every box is recorded, questions are answered from a script.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

#include "platform/Dialogs.h"

namespace tiravel::testing {

class RecordingDialogs : public Dialogs {
 public:
  RecordingDialogs() { SetAppDialogs(this); }
  ~RecordingDialogs() override { SetAppDialogs(nullptr); }

  void ErrorBox(const QString& caption, const QString& text) override;
  void MessageBox(const QString& caption, const QString& text) override;
  bool ConfirmOkCancel(const QString& caption, const QString& text) override;
  void OpenFile(QWidget* parent, const QString& startFolder, const QString& filter,
                const std::function<void(const QString&)>& accepting) override;

  QStringList errors;        // texts of error boxes
  QStringList messages;      // texts of plain message boxes
  QStringList questions;     // texts of OK/Cancel questions
  QStringList boxes;         // every box of the three kinds in order, as "error: ", "message: ", "question: " + text
  std::deque<bool> answers;  // OK (true) or Cancel for the next questions; OK when empty
  QString lastStartFolder;
  QString lastFilter;
  QString fileToAccept;  // empty: the open-file dialog is cancelled

  void Clear() {
    errors.clear();
    messages.clear();
    questions.clear();
    boxes.clear();
  }
};

}  // namespace tiravel::testing
