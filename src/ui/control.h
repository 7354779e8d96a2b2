#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/geometry.h"

namespace krv::ui {

enum class Kind {
  Label,
  RoundRectangle,
  Canvas,
  Line,
  PopupMenu,
  PopupArrow,
  PagePanel,
  Timer,
  SerialPortControl,
  ListBox,
  TextArea,
};

const char* KindName(Kind kind);

inline constexpr int kNoIndex = -1;   // a control that is no member of an array
inline constexpr int kOnWindow = -1;  // the page of a control on the window itself

// The window edges a control keeps its distance to while the window is
// resized: anchored to both sides of an axis it stretches, to the far side
// only it moves.
struct Anchors {
  bool left = true;
  bool top = true;
  bool right = false;
  bool bottom = false;
  bool operator==(const Anchors&) const = default;
};

class PagePanel;
class Control;

// The controls of one window that changed since the toolkit host last took
// them, each once, so that the host's work per event follows what changed.
class ChangeLog {
 public:
  void Note(Control& control);
  // The controls noted, in the order of their first change; clears the log.
  std::vector<Control*> Take();

 private:
  std::vector<Control*> changed_;
};

// One control of a window: its place, its visibility, its page and the event
// slots every kind shares. Setters count changes in Version(), by which the
// toolkit host knows what to repaint.
class Control {
 public:
  // The sender is the control that raised the event; array handlers read its Index().
  using MouseDownSlot = std::function<bool(Control& sender, int x, int y)>;
  using MouseUpSlot = std::function<void(Control& sender, int x, int y)>;
  using OpenSlot = std::function<void(Control& sender)>;

  virtual ~Control() = default;
  Control& operator=(const Control&) = delete;

  Kind GetKind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { Set(left_, left); }
  void SetTop(int top) { Set(top_, top); }
  void SetWidth(int width) { Set(width_, width); }
  void SetHeight(int height) { Set(height_, height); }
  // Where the control draws, in window coordinates.
  virtual Rect Bounds() const { return {left_, top_, width_, height_}; }
  const ui::Anchors& Anchors() const { return anchors_; }
  void SetAnchors(ui::Anchors anchors) { Set(anchors_, anchors); }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  // The page of the page panel the control lies on (0-based), or kOnWindow.
  int Page() const { return page_; }
  // Whether the control shows: its own visibility is on and, for a control on a
  // page, that page is current and the panel itself shows.
  bool Seen() const;

  uint64_t Version() const { return version_; }

  MouseDownSlot MouseDown;
  MouseUpSlot MouseUp;
  OpenSlot Open;

 protected:
  Control(Kind kind, std::string name, int index) : kind_(kind), name_(std::move(name)), index_(index) {}
  Control(const Control&) = default;

  void Changed() {
    ++version_;
    if (log_ != nullptr) log_->Note(*this);
  }
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Changed();
  }

 private:
  friend class Window;
  friend class ChangeLog;
  virtual std::unique_ptr<Control> Copy() const = 0;

  Kind kind_;
  std::string name_;
  int index_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  ui::Anchors anchors_;
  bool visible_ = true;
  int page_ = kOnWindow;
  const PagePanel* panel_ = nullptr;
  uint64_t version_ = 1;
  ChangeLog* log_ = nullptr;  // the window's, once the control is in one
  bool logged_ = false;
};

// The common part of every kind: its Kind tag and its copy for template clones.
template <class Derived, Kind K>
class KindOf : public Control {
 public:
  static constexpr Kind kKind = K;

 protected:
  KindOf(std::string name, int index) : Control(K, std::move(name), index) {}

 private:
  std::unique_ptr<Control> Copy() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace krv::ui
