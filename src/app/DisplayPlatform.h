#pragma once
// Which display system the program asks Qt for.

namespace tiravel {

// Shaped, placed windows need X11: under Wayland a client can neither place nor shape them. In a
// Wayland session (WAYLAND_DISPLAY set) the program asks for X11 (XWayland), unless the user chose
// a platform through QT_QPA_PLATFORM. Must run before the application object is made.
void PreferX11();

// Qt aborts when it is asked for X11 and no X display is named. Then this is the one line to print
// before leaving with status 1 (in Russian under a Russian locale); nullptr when the program can go on.
const char* MissingDisplayMessage();

}  // namespace tiravel
