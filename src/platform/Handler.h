// The event boundary: every handler that Qt calls runs through RunHandler, which shows an
// escaping error in the error box and lets the program go on. Handlers that call each other
// directly let errors pass, so a failing step ends the whole chain, as in one handler.
#pragma once

#include <QString>
#include <functional>

namespace tiravel {

void RunHandler(const std::function<void()>& handler);

// The application title: the executable's name cut before its first full stop,
// every letter after the first in lower case.
QString ApplicationTitle();

// The error box's text: the message with a full stop appended when it has none.
QString ErrorBoxText(const QString& message);

}  // namespace tiravel
