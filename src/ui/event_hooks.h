#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "ui/window.h"

namespace krv::ui {

// Hooks one handler method of the owner (the window class) to an event of the
// control, or of every member of the array, of that name. Handlers take the
// sending control, typed by its kind:
//   bool Owner::X_MouseDown(K& sender, int x, int y)   (true: deliver MouseUp)
//   void Owner::X_MouseUp(K& sender, int x, int y)
//   void Owner::X_Open(K& sender)          void Owner::X_Change(K& sender)
//   bool Owner::X_CellClick(ListBox& sender, int row, int column, int x, int y)   (true: consumed)
//   void Owner::X_Action(Timer& sender)    void Owner::X_Paint(Canvas&, Graphics&, const std::vector<Rect>&)
// Open, Change and Action handlers may also take no argument.
template <class Owner>
struct EventHook {
  std::string control;
  std::string event;
  std::function<void(Owner&, Control&)> attach;
};

template <class K>
K& As(Control& control) {
  if (control.GetKind() != K::kKind) {
    throw DesignError("a " + std::string(KindName(K::kKind)) + " handler hooked to " + control.Name());
  }
  return static_cast<K&>(control);
}

template <class Owner, class K>
EventHook<Owner> OnMouseDown(std::string control, bool (Owner::*handler)(K&, int, int)) {
  return {std::move(control), "MouseDown", [handler](Owner& owner, Control& target) {
            As<K>(target).MouseDown = [&owner, handler](Control& sender, int x, int y) {
              return (owner.*handler)(static_cast<K&>(sender), x, y);
            };
          }};
}

template <class Owner, class K>
EventHook<Owner> OnMouseUp(std::string control, void (Owner::*handler)(K&, int, int)) {
  return {std::move(control), "MouseUp", [handler](Owner& owner, Control& target) {
            As<K>(target).MouseUp = [&owner, handler](Control& sender, int x, int y) {
              (owner.*handler)(static_cast<K&>(sender), x, y);
            };
          }};
}

template <class Owner, class K>
EventHook<Owner> OnOpen(std::string control, void (Owner::*handler)(K&)) {
  return {std::move(control), "Open", [handler](Owner& owner, Control& target) {
            As<K>(target).Open = [&owner, handler](Control& sender) { (owner.*handler)(static_cast<K&>(sender)); };
          }};
}

template <class Owner>
EventHook<Owner> OnOpen(std::string control, void (Owner::*handler)()) {
  return {std::move(control), "Open", [handler](Owner& owner, Control& target) {
            target.Open = [&owner, handler](Control&) { (owner.*handler)(); };
          }};
}

template <class Owner, class K>
EventHook<Owner> OnChange(std::string control, void (Owner::*handler)(K&)) {
  return {std::move(control), "Change", [handler](Owner& owner, Control& target) {
            As<K>(target).Change = [&owner, handler](Control& sender) { (owner.*handler)(static_cast<K&>(sender)); };
          }};
}

template <class Owner>
EventHook<Owner> OnCellClick(std::string control, bool (Owner::*handler)(ListBox&, int, int, int, int)) {
  return {std::move(control), "CellClick", [handler](Owner& owner, Control& target) {
            As<ListBox>(target).CellClick = [&owner, handler](Control& sender, int row, int column, int x, int y) {
              return (owner.*handler)(static_cast<ListBox&>(sender), row, column, x, y);
            };
          }};
}

template <class Owner>
EventHook<Owner> OnAction(std::string control, void (Owner::*handler)()) {
  return {std::move(control), "Action", [handler](Owner& owner, Control& target) {
            As<Timer>(target).Action = [&owner, handler](Control&) { (owner.*handler)(); };
          }};
}

template <class Owner>
EventHook<Owner> OnAction(std::string control, void (Owner::*handler)(Timer&)) {
  return {std::move(control), "Action", [handler](Owner& owner, Control& target) {
            As<Timer>(target).Action = [&owner, handler](Control& sender) {
              (owner.*handler)(static_cast<Timer&>(sender));
            };
          }};
}

template <class Owner>
EventHook<Owner> OnPaint(std::string control,
                         void (Owner::*handler)(Canvas&, Graphics&, const std::vector<Rect>&)) {
  return {std::move(control), "Paint", [handler](Owner& owner, Control& target) {
            As<Canvas>(target).Paint = [&owner, handler](Canvas& sender, Graphics& g, const std::vector<Rect>& areas) {
              (owner.*handler)(sender, g, areas);
            };
          }};
}

// Creates every design control in the records' order and hooks each one's
// handlers right after it. A failure stops creation and propagates.
template <class Owner>
void CreateControls(Window& window, Owner& owner, std::span<const DesignRecord> records,
                    std::span<const EventHook<Owner>> hooks) {
  for (auto hook = hooks.begin(); hook != hooks.end(); ++hook) {
    bool named = false;
    for (const DesignRecord& record : records) named = named || record.name == hook->control;
    if (!named) throw DesignError("a handler hooked to " + hook->control + ", which is no design control");
    // A second hook would silently replace the first one's handler.
    for (auto other = hooks.begin(); other != hook; ++other) {
      if (other->control == hook->control && other->event == hook->event) {
        throw DesignError("two " + hook->event + " handlers hooked to " + hook->control);
      }
    }
  }
  for (const DesignRecord& record : records) {
    Control& control = window.Create(record);
    for (const EventHook<Owner>& hook : hooks) {
      if (hook.control == record.name) hook.attach(owner, control);
    }
  }
}

}  // namespace krv::ui
