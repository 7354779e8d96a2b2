#pragma once

#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "native_controls.h"
#include "ui/window.h"

namespace krv::qt {

// Shows one window of the control model: paints its controls (the list box and
// the text area are Qt widgets of their own), hit-tests presses, opens pop-up
// menus and runs its timers on the user-interface thread. After every event it
// looks only at the controls the model logged as changed, and repaints those
// whose version, place or visibility changed.
class WindowWidget final : public QWidget {
  Q_OBJECT

 public:
  // afterEvent runs after every event the widget delivers (by default its own
  // Sync); a desktop with several windows syncs them all, since one window's
  // event may change another.
  explicit WindowWidget(ui::Window& window, std::function<void()> afterEvent = {}, QWidget* parent = nullptr);
  ui::Window& Model() { return window_; }
  // Takes over what events changed in the model: title, timers, repaints.
  void Sync();
  // Puts the window at the centre of its screen (its first showing).
  void Centre();
  // The Qt timer that runs a timer control, null before its first sync: a test
  // seam, so a test can judge the period and kind of timer Qt was given.
  const QTimer* TimerOf(const ui::Timer& timer) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A window without a close button is not closed by the window manager
  // either; it ends when the application quits.
  void closeEvent(QCloseEvent* event) override;
  // A resizable window tells its model the new size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Painted {
    uint64_t version = 0;
    QRect rect;
    bool seen = false;
  };

  std::vector<ui::Control*> ControlsToSync();
  void SyncTimer(ui::Timer& timer);
  // Makes the native widget of a control seen for the first time, or brings it
  // up to date; true for a control shown by a native widget.
  bool SyncNative(ui::Control& control);
  // Adds to the region what a painted control covered and covers now.
  void SyncPainted(ui::Control& control, QRegion& dirty);
  void OpenMenu(ui::PopupMenu& menu);

  ui::Window& window_;
  std::function<void()> afterEvent_;
  uint64_t titleVersion_ = 0;
  bool synced_ = false;
  std::map<const ui::Control*, Painted> painted_;
  std::map<const ui::Timer*, QTimer*> timers_;
  std::map<const ui::Control*, std::unique_ptr<NativeControl>> natives_;
};

}  // namespace krv::qt
