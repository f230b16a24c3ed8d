#include "support/RecordingDialogs.h"

namespace tiravel::testing {

void RecordingDialogs::ErrorBox(const QString&, const QString& text) {
  errors << text;
  boxes << QStringLiteral("error: ") + text;
}

void RecordingDialogs::MessageBox(const QString&, const QString& text) {
  messages << text;
  boxes << QStringLiteral("message: ") + text;
}

bool RecordingDialogs::ConfirmOkCancel(const QString&, const QString& text) {
  questions << text;
  boxes << QStringLiteral("question: ") + text;
  if (answers.empty()) return true;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

void RecordingDialogs::OpenFile(QWidget*, const QString& startFolder, const QString& filter,
                                const std::function<void(const QString&)>& accepting) {
  lastStartFolder = startFolder;
  lastFilter = filter;
  if (!fileToAccept.isEmpty()) accepting(fileToAccept);
}

}  // namespace tiravel::testing
