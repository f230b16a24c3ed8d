// Which of the program's windows has the user's attention, and the keyboard with it.
//
// Every window the program shows (its own windows, the boxes, the file dialog) asks to be made the
// active window as it is shown, so that typing goes where the user looks and Alt+F4 acts on it.
// The windows are remembered in the order they were last active; boxes are raised over the most
// recent one that is still shown. The program's task-bar entry, which shows nothing, is never
// remembered and hands its activation on (see the shell's task-bar window).
#pragma once

class QWidget;

namespace tiravel {

// Once, after the application object is made; `taskBarEntry` is never remembered or activated.
void InstallWindowFocus(QWidget* taskBarEntry);
void RemoveWindowFocus();

// The shown window of the program that was active last (the task-bar entry never), or nullptr.
QWidget* LastActiveWindow();

// Shows the windows that were hidden together (a restore from the task bar) without each taking
// the focus in turn: they are activated as the block ends, the most recently active one last.
class QuietShows {
 public:
  QuietShows();
  ~QuietShows();
  QuietShows(const QuietShows&) = delete;
  QuietShows& operator=(const QuietShows&) = delete;
};

// Raises every shown window of the program, the last active one on top, and activates that one.
void BringProgramForward();

// Puts a shown window into the band above other programs' windows or takes it out of it, without
// hiding, moving or activating it.
void SetAboveOthers(QWidget* window, bool above);

}  // namespace tiravel
