#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace krv::ui {

// The fixed properties of one design control, applied in one step when it is
// created. Tables write them with designated initializers, naming only the
// fields that differ from these defaults; fields of other kinds are ignored.
struct DesignRecord {
  Kind kind = Kind::Label;
  std::string name{};
  int index = kNoIndex;  // members of a control array only; 0 for a template
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int page = 0;  // 0 on the window, 1 to 3 a page of the page panel
  bool visible = true;
  Anchors anchors{};

  // Label (text is also a list box's heading and a text area's text; font is
  // theirs too)
  std::string text{};
  Color color = 0x000000;  // a label's text colour, a line's colour
  Align align = Align::Left;
  Font font{};

  // Rounded rectangle (thickness is also a line's)
  Color fillColor = 0xFFFFFF;
  Color borderColor = 0x000000;
  int thickness = 1;
  int cornerWidth = 0;
  int cornerHeight = 0;

  // Line, in window coordinates
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;

  // Pop-up menu and list box
  std::vector<std::string> rows{};
  int listIndex = -1;
  ScrollBar scrollBar = ScrollBar::AsNeeded;  // vertical; also a text area's

  Facing facing = Facing::Right;  // pop-up arrow
  int pageCount = 1;              // page panel
  int currentPage = 0;            // page panel, 0-based
  TimerMode mode = TimerMode::Off;
  int period = 1000;  // timer, milliseconds
  SerialLine serial{};
};

// A new control of the record's kind, name and index, the record not yet applied.
std::unique_ptr<Control> MakeControl(const DesignRecord& record);

// Applies everything but the page (which the window resolves against its panel).
void ApplyRecord(Control& control, const DesignRecord& record);

// The window's own record.
struct WindowRecord {
  std::string title{};
  int width = 0;
  int height = 0;
  int minWidth = 64;
  int minHeight = 64;
  int maxWidth = 32000;
  int maxHeight = 32000;
  bool resizable = false;
  bool closeButton = false;
  bool minimizeButton = true;
  bool maximizeButton = false;
  bool centered = true;  // false: where the toolkit puts a new window
};

}  // namespace krv::ui
