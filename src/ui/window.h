#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/design_record.h"

namespace krv::ui {

// A lookup by name (and index) found no control, or one of another kind.
class ControlLookupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A design record or a hook that cannot be applied (duplicate control, no panel
// for a page, a handler for a control that does not exist).
class DesignError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One window of the program: its record, its title and its controls in
// creation order (which is also the stacking order, the last on top). Every
// event reaches the program through Dispatch, which stops an exception there.
class Window {
 public:
  // Told the class name of an exception that escaped an event (empty when unknown).
  using UnhandledSlot = std::function<void(const std::string& className)>;

  explicit Window(WindowRecord record);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const WindowRecord& Record() const { return record_; }
  // The window's size: the record's until the user resizes it.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The desktop the window lives on; without a toolkit host a MemoryDesktop.
  Desktop& GetDesktop() { return *desktop_; }
  void SetDesktop(Desktop& desktop) { desktop_ = &desktop; }

  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  uint64_t TitleVersion() const { return titleVersion_; }

  // Creates the design control of the record, adds it under its name (and
  // index), looks it up again with its kind and applies the record.
  Control& Create(const DesignRecord& record);

  // The control of that name (and array index); throws ControlLookupError when
  // there is none or it is of another kind.
  template <class K>
  K& Get(std::string_view name, int index = kNoIndex) {
    Control& control = Find(name, index);
    if (control.GetKind() != K::kKind) throw ControlLookupError(Describe(name, index) + " is no " + KindName(K::kKind));
    return static_cast<K&>(control);
  }
  Control& Find(std::string_view name, int index = kNoIndex);

  // A new member of the array made from its template (index 0): the template's
  // design record and handlers, the next free index of the array (the first
  // clone is 1), stacked on top.
  template <class K>
  K& Clone(std::string_view arrayName) {
    Get<K>(arrayName, 0);
    return static_cast<K&>(CloneMember(arrayName));
  }

  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  // The controls added or changed since the last call, each once (for the
  // toolkit host, which brings only these up to date).
  std::vector<Control*> TakeChanged() { return changes_.Take(); }

  // ---- Events, each through Dispatch
  // Runs the Open slot of every control in creation order.
  void OpenControls();
  // The topmost seen control at window position (x, y) that takes a press: one
  // with a MouseDown slot or a pop-up menu; nullptr when none.
  Control* HitTest(int x, int y);
  // A button press at window position (x, y): MouseDown of the control hit, in
  // its own coordinates; only when it returns true is the press held for MouseUp.
  void Press(int x, int y);
  // The button's release: MouseUp of the held press, if any.
  void Release(int x, int y);
  // The user chose a row of a pop-up menu or list box: selects it and fires Change.
  template <class D, Kind K>
  void Choose(RowsOf<D, K>& list, int row) {
    Dispatch([&] {
      list.SetListIndex(row);
      if (list.Change) list.Change(list);
    });
  }
  // A click on a cell of the list: CellClick, then, unless it consumed the
  // click, the row is chosen. Returns whether CellClick consumed it.
  bool ClickCell(ListBox& list, int row, int column, int x, int y);
  // The timer's period elapsed: fires Action; a single-shot timer turns off.
  void Fire(Timer& timer);
  void PaintCanvas(Canvas& canvas, Graphics& graphics, const std::vector<Rect>& areas);
  // A key typed while the window is in front: KeyDown with the key's text.
  void TypeKey(const std::string& key);

  // The window's own key handler; true when it consumed the key.
  std::function<bool(const std::string& key)> KeyDown;
  // The user closed the window (one with a close button): Closed.
  void Close();
  std::function<void()> Closed;
  // The user resized the window (a resizable one): every control follows its
  // anchors, then Resized with the new size.
  void Resize(int width, int height);
  std::function<void(int width, int height)> Resized;

  // Runs one event; an exception that escapes it goes to the unhandled slot and
  // the program goes on. Returns false when it failed.
  bool Dispatch(const std::function<void()>& event);
  void SetUnhandledSlot(UnhandledSlot slot) { unhandled_ = std::move(slot); }

 private:
  Control& Add(std::unique_ptr<Control> control, int page);
  Control& CloneMember(std::string_view arrayName);
  static void FollowAnchors(Control& control, int dx, int dy);
  static std::string Describe(std::string_view name, int index);

  WindowRecord record_;
  int width_;
  int height_;
  std::string title_;
  uint64_t titleVersion_ = 1;
  std::vector<std::unique_ptr<Control>> controls_;
  ChangeLog changes_;
  // name -> index -> control; a single control sits at kNoIndex.
  std::map<std::string, std::map<int, Control*>, std::less<>> byName_;
  std::map<std::string, DesignRecord, std::less<>> templates_;
  PagePanel* panel_ = nullptr;
  Control* held_ = nullptr;
  UnhandledSlot unhandled_;
  MemoryDesktop headless_;
  Desktop* desktop_ = &headless_;
};

// The demangled class name of the exception being handled; empty when unknown.
std::string CurrentExceptionClassName();

}  // namespace krv::ui
