/*
 * Implements the window's control registry and its event entry points. Controls are owned in
 * controls_ in creation order and indexed by name and array index in byName_. Create and
 * CloneMember both go through Add, which registers a control, ties it to the change log and, for a
 * page, to the page panel. Each user event runs inside Dispatch, which catches any exception and
 * passes its demangled class name to the unhandled slot. Press and Release share held_, so a
 * MouseUp goes only to the control whose MouseDown returned true.
 */
#include "ui/window.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <utility>

namespace krv::ui {

Window::Window(WindowRecord record)
    : record_(std::move(record)), width_(record_.width), height_(record_.height), title_(record_.title) {}

void Window::SetTitle(std::string title) {
  // Setting the same title again leaves titleVersion_ alone, so the version moves only on a real
  // change.
  if (title == title_) return;
  title_ = std::move(title);
  ++titleVersion_;
}

std::string Window::Describe(std::string_view name, int index) {
  std::string text(name);
  // Name "Led" with index 3 gives "Led(3)"; kNoIndex gives just the name.
  if (index != kNoIndex) text += "(" + std::to_string(index) + ")";
  return text;
}

Control& Window::Find(std::string_view name, int index) {
  const auto members = byName_.find(name);
  if (members != byName_.end()) {
    const auto member = members->second.find(index);
    if (member != members->second.end()) return *member->second;
  }
  throw ControlLookupError("no control " + Describe(name, index));
}

Control& Window::Add(std::unique_ptr<Control> control, int page) {
  std::map<int, Control*>& members = byName_[control->Name()];
  // A duplicate name and index throws before the control is stored, and the unique_ptr then frees
  // it.
  if (members.contains(control->Index())) throw DesignError("duplicate control " + Describe(control->Name(), control->Index()));
  if (page != kOnWindow) {
    // Pages are zero-based here and Create passes the record's page minus 1, so the message adds 1
    // back. Controls on pages must come after the panel in the records, or panel_ is still null
    // and this throws.
    if (panel_ == nullptr || page >= panel_->PageCount()) {
      throw DesignError("no page " + std::to_string(page + 1) + " for " + Describe(control->Name(), control->Index()));
    }
    control->panel_ = panel_;
  }
  control->page_ = page;
  members[control->Index()] = control.get();
  // A new control counts as changed.
  control->log_ = &changes_;
  changes_.Note(*control);
  controls_.push_back(std::move(control));
  return *controls_.back();
}

Control& Window::Create(const DesignRecord& record) {
  Add(MakeControl(record), record.page - 1);
  Control& control = Find(record.name, record.index);
  // The kind is checked on the control as registered under the record's name and index.
  if (control.GetKind() != record.kind) throw ControlLookupError(Describe(record.name, record.index) + " is no " + KindName(record.kind));
  ApplyRecord(control, record);
  // Only the first PagePanel created becomes the window's panel.
  if (record.kind == Kind::PagePanel && panel_ == nullptr) panel_ = static_cast<PagePanel*>(&control);
  // Index 0 marks an array's template, whose record CloneMember applies again to each clone.
  if (record.index == 0) templates_.insert_or_assign(record.name, record);
  return control;
}

Control& Window::CloneMember(std::string_view arrayName) {
  const auto design = templates_.find(arrayName);
  if (design == templates_.end()) throw DesignError("no design record for " + Describe(arrayName, 0));
  const std::map<int, Control*>& members = byName_.find(arrayName)->second;
  std::unique_ptr<Control> clone = members.at(0)->Copy();
  // Not logged until it is in the window: Add may still refuse it.
  clone->log_ = nullptr;
  clone->logged_ = false;
  // One past the highest index in use: members 0, 1 and 4 give 5, so gaps are not refilled.
  clone->index_ = members.rbegin()->first + 1;
  ApplyRecord(*clone, design->second);
  return Add(std::move(clone), members.at(0)->Page());
}

void Window::OpenControls() {
  // An index loop, because an Open handler may add controls and push_back can reallocate the
  // vector. Controls added during the loop are opened too.
  for (size_t i = 0; i < controls_.size(); ++i) {
    Control& control = *controls_[i];
    if (control.Open) Dispatch([&] { control.Open(control); });
  }
}

Control* Window::HitTest(int x, int y) {
  // Reverse order makes the last-created control win where controls overlap. A pop-up menu without
  // MouseDown still takes the hit, so Press does nothing there.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    Control& control = **it;
    const bool takesPress = control.MouseDown || control.GetKind() == Kind::PopupMenu;
    if (takesPress && control.Seen() && control.Bounds().Contains(x, y)) return &control;
  }
  return nullptr;
}

void Window::Press(int x, int y) {
  // Cleared first, so a press that misses, returns false or throws leaves no held control.
  held_ = nullptr;
  Control* control = HitTest(x, y);
  if (control == nullptr || !control->MouseDown) return;
  const Rect at = control->Bounds();
  bool wantsUp = false;
  // A press at (120,40) on a control at left 100, top 30 reaches MouseDown as (20,10).
  Dispatch([&] { wantsUp = control->MouseDown(*control, x - at.left, y - at.top); });
  if (wantsUp) held_ = control;
}

void Window::Release(int x, int y) {
  // Taking and clearing held_ in one step gives each held press at most one MouseUp.
  Control* control = std::exchange(held_, nullptr);
  if (control == nullptr || !control->MouseUp) return;
  const Rect at = control->Bounds();
  Dispatch([&] { control->MouseUp(*control, x - at.left, y - at.top); });
}

bool Window::ClickCell(ListBox& list, int row, int column, int x, int y) {
  bool consumed = false;
  Dispatch([&] {
    // A missing CellClick slot counts as not consumed. If CellClick throws, consumed stays false
    // and the row is not chosen.
    consumed = list.CellClick && list.CellClick(list, row, column, x, y);
    if (consumed) return;
    list.SetListIndex(row);
    if (list.Change) list.Change(list);
  });
  return consumed;
}

void Window::Fire(Timer& timer) {
  if (timer.Mode() == TimerMode::Off) return;
  // A single-shot timer is turned off before Action runs, so a handler that re-arms it keeps its
  // new mode.
  if (timer.Mode() == TimerMode::Single) timer.SetMode(TimerMode::Off);
  if (timer.Action) Dispatch([&] { timer.Action(timer); });
}

void Window::PaintCanvas(Canvas& canvas, Graphics& graphics, const std::vector<Rect>& areas) {
  if (canvas.Paint) Dispatch([&] { canvas.Paint(canvas, graphics, areas); });
}

void Window::TypeKey(const std::string& key) {
  if (KeyDown) Dispatch([&] { KeyDown(key); });
}

void Window::Close() {
  if (Closed) Dispatch([&] { Closed(); });
}

void Window::Resize(int width, int height) {
  // exchange returns the old size, so a width going from 400 to 450 gives dx 50.
  const int dx = width - std::exchange(width_, width);
  const int dy = height - std::exchange(height_, height);
  for (const std::unique_ptr<Control>& control : controls_) FollowAnchors(*control, dx, dy);
  if (Resized) Dispatch([&] { Resized(width, height); });
}

// A line draws between its end points, which anchors leave alone.
void Window::FollowAnchors(Control& control, int dx, int dy) {
  const Anchors& anchors = control.Anchors();
  // Anchored left and right, a control stretches. Anchored right only, it moves: left 300 becomes
  // 350 when dx is 50. Other controls keep their place.
  if (anchors.right && anchors.left) control.SetWidth(control.Width() + dx);
  if (anchors.right && !anchors.left) control.SetLeft(control.Left() + dx);
  if (anchors.bottom && anchors.top) control.SetHeight(control.Height() + dy);
  if (anchors.bottom && !anchors.top) control.SetTop(control.Top() + dy);
}

bool Window::Dispatch(const std::function<void()>& event) {
  try {
    event();
    return true;
  } catch (...) {
    // The name is read inside the catch block, while the exception is still the current one.
    const std::string className = CurrentExceptionClassName();
    // The report itself must not take the program down either.
    try {
      if (unhandled_) unhandled_(className);
    } catch (...) {
    }
    return false;
  }
}

std::string CurrentExceptionClassName() {
  // The type is null when no exception is being handled.
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) return {};
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, released with std::free. On a nonzero status the
  // mangled name is returned as it is.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                                    std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

}  // namespace krv::ui
