/*
 * Implements kind names, the change log, page-aware visibility, canvas invalidation and line
 * bounds. Every setter that changes a value calls Changed, which notes the control in its window's
 * ChangeLog once until the host calls Take.
 */
#include <algorithm>
#include <array>
#include <cstdlib>

#include "ui/controls.h"

namespace krv::ui {

namespace {
// Ordered as Kind, since KindName indexes it by the enum's value; at() throws for a value past the
// end.
constexpr std::array<const char*, 11> kKindNames = {
    "Label", "RoundRectangle", "Canvas", "Line",    "PopupMenu", "PopupArrow",
    "PagePanel", "Timer",      "SerialPortControl", "ListBox",   "TextArea",
};
}  // namespace

const char* KindName(Kind kind) { return kKindNames.at(static_cast<size_t>(kind)); }

void ChangeLog::Note(Control& control) {
  if (control.logged_) return;
  control.logged_ = true;
  changed_.push_back(&control);
}

std::vector<Control*> ChangeLog::Take() {
  std::vector<Control*> changed = std::move(changed_);
  changed_.clear();
  // Resetting logged_ lets the next change note the control again.
  for (Control* control : changed) control->logged_ = false;
  return changed;
}

bool Control::Seen() const {
  if (!visible_) return false;
  if (panel_ == nullptr) return true;
  // A page's control shows only while its panel shows, so nested panels are checked all the way
  // up.
  return panel_->Value() == page_ && panel_->Seen();
}

void Canvas::Invalidate() {
  whole_ = true;
  invalid_.clear();
  Changed();
}

void Canvas::Invalidate(const Rect& area) {
  // Once the whole canvas is due, single areas are dropped.
  if (!whole_) invalid_.push_back(area);
  Changed();
}

std::vector<Rect> Canvas::TakeInvalidAreas() {
  std::vector<Rect> areas = whole_ ? std::vector<Rect>{} : std::move(invalid_);
  invalid_.clear();
  whole_ = false;
  return areas;
}

Rect Line::Bounds() const {
  // From (10,5) to (4,5) with width 1 this gives {4, 5, 7, 1}.
  const int pad = std::max(1, lineWidth_);
  const int left = std::min(x1_, x2_);
  const int top = std::min(y1_, y2_);
  return {left, top, std::abs(x2_ - x1_) + pad, std::abs(y2_ - y1_) + pad};
}

}  // namespace krv::ui
