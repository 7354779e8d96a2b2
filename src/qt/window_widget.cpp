/*
 * Shows one model window as a top-level Qt widget and keeps it in step with the model. Sync takes
 * the model's changes: the title, a Qt timer for each timer control, a native widget for each list
 * box and text area, and a dirty region for painted controls that paintEvent then repaints from
 * the model. Mouse, key, close and resize events go to the model first and then to afterEvent,
 * which by default syncs only this widget.
 */
#include "window_widget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "control_painter.h"
#include "qt_graphics.h"

namespace krv::qt {

WindowWidget::WindowWidget(ui::Window& window, std::function<void()> afterEvent, QWidget* parent)
    : QWidget(parent), window_(window), afterEvent_(std::move(afterEvent)) {
  if (!afterEvent_) afterEvent_ = [this] { Sync(); };
  const ui::WindowRecord& record = window.Record();
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (record.minimizeButton) flags |= Qt::WindowMinimizeButtonHint;
  if (record.maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
  if (record.closeButton) flags |= Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  // A fixed window takes its design size; a resizable one starts at that size within its limits.
  if (record.resizable) {
    resize(record.width, record.height);
    setMinimumSize(record.minWidth, record.minHeight);
    setMaximumSize(record.maxWidth, record.maxHeight);
  } else {
    setFixedSize(record.width, record.height);
  }
  // paintEvent fills the dirty area itself, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  Sync();
}

void WindowWidget::Centre() {
  if (!window_.Record().centered) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame(QPoint(), size());
  // availableGeometry leaves out the desktop's panels; the frame is the widget's size without the
  // title bar.
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

void WindowWidget::Sync() {
  if (titleVersion_ != window_.TitleVersion()) {
    titleVersion_ = window_.TitleVersion();
    setWindowTitle(QString::fromStdString(window_.Title()));
  }
  QRegion dirty;
  for (ui::Control* control : ControlsToSync()) {
    if (control->GetKind() == ui::Kind::Timer) SyncTimer(static_cast<ui::Timer&>(*control));
    // Native controls paint themselves, so they add nothing to the dirty region.
    if (SyncNative(*control)) continue;
    SyncPainted(*control, dirty);
  }
  if (!dirty.isEmpty()) update(dirty);
}

// The controls the model changed; all of them at the first sync and after a
// page panel changed, since its page and visibility decide what its controls show.
std::vector<ui::Control*> WindowWidget::ControlsToSync() {
  std::vector<ui::Control*> changed = window_.TakeChanged();
  const bool panelChanged = std::any_of(changed.begin(), changed.end(), [](const ui::Control* control) {
    return control->GetKind() == ui::Kind::PagePanel;
  });
  // TakeChanged is called at every sync so that the model's list is emptied even when every
  // control is synced.
  if (synced_ && !panelChanged) return changed;
  synced_ = true;
  changed.clear();
  for (const std::unique_ptr<ui::Control>& control : window_.Controls()) changed.push_back(control.get());
  return changed;
}

void WindowWidget::SyncPainted(ui::Control& control, QRegion& dirty) {
  // A line's pen reaches a pixel beyond its end points.
  const QRect rect = ToQRect(control.Bounds()).adjusted(-1, -1, 1, 1);
  const bool seen = control.Seen();
  Painted& last = painted_[&control];
  std::vector<ui::Rect> areas;
  // A canvas's invalid areas are taken at every sync so that they do not pile up, even when
  // nothing else has changed.
  if (control.GetKind() == ui::Kind::Canvas) areas = static_cast<ui::Canvas&>(control).TakeInvalidAreas();
  const bool moved = last.rect != rect || last.seen != seen;
  if (!moved && last.version == control.Version()) return;
  // A move, a change of visibility or a change without areas repaints the old and the new bounds;
  // otherwise only the canvas's areas are repainted, moved into window coordinates. For a canvas
  // at 10,20 the widened rectangle starts at 9,19, and adding 1,1 puts the area's 0,0 at 10,20.
  if (moved || areas.empty()) {
    if (last.seen) dirty += last.rect;
    if (seen) dirty += rect;
  } else {
    for (const ui::Rect& area : areas) dirty += ToQRect(area).translated(rect.topLeft() + QPoint(1, 1));
  }
  last = {control.Version(), rect, seen};
}

bool WindowWidget::SyncNative(ui::Control& control) {
  const auto found = natives_.find(&control);
  if (found != natives_.end()) {
    found->second->Sync();
    return true;
  }
  // At the first sync of a list box or text area its widget is made, and it syncs itself as it is
  // built.
  std::unique_ptr<NativeControl> native = MakeNativeControl(window_, control, *this, afterEvent_);
  if (!native) return false;
  natives_.emplace(&control, std::move(native));
  return true;
}

void WindowWidget::SyncTimer(ui::Timer& timer) {
  // operator[] adds a null entry the first time; the QTimer made for it is a child of this widget
  // and is deleted with it.
  QTimer*& qtimer = timers_[&timer];
  if (qtimer == nullptr) {
    qtimer = new QTimer(this);
    qtimer->setTimerType(Qt::PreciseTimer);
    connect(qtimer, &QTimer::timeout, this, [this, &timer] {
      window_.Fire(timer);
      afterEvent_();
    });
  }
  if (timer.Mode() == ui::TimerMode::Off) {
    qtimer->stop();
  } else if (!qtimer->isActive() || qtimer->interval() != timer.Period()) {
    qtimer->start(timer.Period());
  }
}

const QTimer* WindowWidget::TimerOf(const ui::Timer& timer) const {
  const auto found = timers_.find(&timer);
  return found == timers_.end() ? nullptr : found->second;
}

void WindowWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QColor background = palette().color(QPalette::Window);
  // The dirty region's bounding rectangle is filled with the background, then each seen control
  // whose widened bounds meet the region paints over it.
  painter.fillRect(event->rect(), background);
  for (const std::unique_ptr<ui::Control>& control : window_.Controls()) {
    if (!control->Seen()) continue;
    const QRect rect = ToQRect(control->Bounds()).adjusted(-1, -1, 1, 1);
    if (!event->region().intersects(rect)) continue;
    PaintControl(painter, window_, *control, event->rect(), background);
  }
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  ui::Control* control = window_.HitTest(at.x(), at.y());
  // A press on a popup menu opens its Qt menu instead of reaching the model's Press.
  if (control != nullptr && control->GetKind() == ui::Kind::PopupMenu) {
    OpenMenu(static_cast<ui::PopupMenu&>(*control));
  } else {
    window_.Press(at.x(), at.y());
  }
  afterEvent_();
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  window_.Release(at.x(), at.y());
  afterEvent_();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
  // Keys without text, such as arrows, go to QWidget's own handling and never reach the model.
  if (event->text().isEmpty()) return QWidget::keyPressEvent(event);
  window_.TypeKey(event->text().toStdString());
  afterEvent_();
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  // Without a close button the close is refused and the model gets no Close.
  if (!window_.Record().closeButton) {
    event->ignore();
    return;
  }
  window_.Close();
  // A closed window shows again as a new one would: at its design size.
  if (window_.Record().resizable) resize(window_.Record().width, window_.Record().height);
  QWidget::closeEvent(event);
  afterEvent_();
}

void WindowWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!window_.Record().resizable) return;
  window_.Resize(width(), height());
  afterEvent_();
}

void WindowWidget::OpenMenu(ui::PopupMenu& menu) {
  auto* popup = new QMenu(this);
  // The menu is deleted when it closes, so each opening makes a new one.
  popup->setAttribute(Qt::WA_DeleteOnClose);
  for (size_t i = 0; i < menu.Rows().size(); ++i) {
    QAction* action = popup->addAction(QString::fromStdString(menu.Rows()[i]));
    action->setCheckable(true);
    action->setChecked(static_cast<int>(i) == menu.ListIndex());
    // Each row is checked when it is the current choice; picking one sends its row index to the
    // model.
    connect(action, &QAction::triggered, this, [this, &menu, i] {
      window_.Choose(menu, static_cast<int>(i));
      afterEvent_();
    });
  }
  // The menu opens at the control's left edge, just below its bottom, in screen coordinates.
  popup->popup(mapToGlobal(QPoint(menu.Left(), menu.Top() + menu.Height())));
}

}  // namespace krv::qt
