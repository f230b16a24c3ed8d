#pragma once
// What the program asks of Qt itself before its windows are made.

class QApplication;

namespace tiravel {

// Qt's file dialog saves its history and folder under ~/.config/QtProject.conf when it closes; the
// program keeps no setting between runs and writes no file, so Qt's settings are pointed at a place
// where no file can be made (nothing is read from there either).
void KeepQtSettingsOffDisk();

// Qt's own texts (the file dialog's buttons and columns) in Russian, like the rest of the program,
// from Qt's translations when they are installed. Texts the program gives itself are unchanged.
void InstallRussianQtTexts(QApplication& app);

}  // namespace tiravel
