// What assistive tools (screen readers, through AT-SPI) are told of changes: values that change on
// their own are not announced, and a field's caret and selection only once its focus has been.
#pragma once

class QObject;

namespace tiravel {

// Once, after the application object is made.
void FilterAccessibleUpdates();

// A control whose value changes on its own every second or so (the clock's bars): assistive tools
// are not told of each change, so a screen reader does not announce it unasked; they still read its
// name and current value when the user moves to it.
void KeepValueChangesQuiet(QObject* control);

}  // namespace tiravel
