// What assistive tools (screen readers, through AT-SPI) are told about the program's own widgets:
// a clickable picture is a push button, or a page tab, that they can press as a left click does;
// a window of the program is a window, named by its accessible name.
#pragma once

namespace tiravel {

// Once, after the application object is made (the last factory installed is asked first) and
// before any window exists (Qt keeps the first interface it makes for a widget).
void InstallWidgetInterfaces();

}  // namespace tiravel
