// A skinned window: no frame, sized and shaped by its background picture, dragged by that picture
// where the window allows it, with the close and minimise pictures most windows carry. A close the
// window system sends (Alt+F4, a task bar or pager) does what the window's close picture does.
#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "platform/Layout.h"
#include "shell/Skin.h"
#include "widgets/Controls.h"

namespace tiravel {

class SkinnedWindow : public QWidget {
 public:
  Picture* Background() const { return background_; }

  // The close picture: the window goes and the launcher comes back.
  virtual void CloseWindow();
  // The minimise picture: the whole program goes into its task-bar entry.
  virtual void Minimise();

  // A drag by the background: the window jumps on release by the distance between press and
  // release. A second press while one is pending keeps the first point. The release returns the
  // distance moved (none without a pending press).
  void DragPress(int x, int y);
  virtual QPoint DragRelease(int x, int y);

 protected:
  // The background covers the window; it takes the picture's size once the skin is applied.
  SkinnedWindow(const QString& title, const QString& accessibleName, layout::Size size);

  // Presses and releases on the background drag the window.
  void DragByBackground();
  Picture* AddCloseButton(QWidget* parent, const layout::Rect& place);
  Picture* AddMinimiseButton(QWidget* parent, const layout::Rect& place);
  // Frameless, the background picture's size, and its shape (taken at the first show).
  void ApplySkin();
  // The background's colour at its skin pixel, which the window's controls take.
  QColor SkinColourAt(layout::Point pixel) const;

  void closeEvent(QCloseEvent* event) override;
  // A hidden window gives back its copy of what it shows; the next show paints it anew.
  void hideEvent(QHideEvent* event) override;

 private:
  Picture* background_;
  DragState drag_;
};

}  // namespace tiravel
