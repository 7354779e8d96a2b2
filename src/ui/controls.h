#pragma once

#include <string>
#include <vector>

#include "platform/serial_port.h"
#include "ui/control.h"
#include "ui/graphics.h"

namespace krv::ui {

// A single-line text, neither selectable nor transparent.
class Label final : public KindOf<Label, Kind::Label> {
 public:
  explicit Label(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Set(text_, std::move(text)); }
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color) { Set(textColor_, color); }
  Align Alignment() const { return alignment_; }
  void SetAlignment(Align alignment) { Set(alignment_, alignment); }
  const ui::Font& Font() const { return font_; }
  void SetFont(ui::Font font) { Set(font_, std::move(font)); }

 private:
  std::string text_;
  Color textColor_ = 0x000000;
  Align alignment_ = Align::Left;
  ui::Font font_;
};

class RoundRectangle final : public KindOf<RoundRectangle, Kind::RoundRectangle> {
 public:
  explicit RoundRectangle(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color color) { Set(fillColor_, color); }
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color color) { Set(borderColor_, color); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width) { Set(borderWidth_, width); }
  int CornerWidth() const { return cornerWidth_; }
  void SetCornerWidth(int width) { Set(cornerWidth_, width); }
  int CornerHeight() const { return cornerHeight_; }
  void SetCornerHeight(int height) { Set(cornerHeight_, height); }

 private:
  Color fillColor_ = 0xFFFFFF;
  Color borderColor_ = 0x000000;
  int borderWidth_ = 1;
  int cornerWidth_ = 0;
  int cornerHeight_ = 0;
};

// Draws itself through its Paint slot, in its own coordinates.
class Canvas final : public KindOf<Canvas, Kind::Canvas> {
 public:
  // areas: the parts to redraw, in canvas coordinates; empty means all of it.
  using PaintSlot = std::function<void(Canvas& sender, Graphics& graphics, const std::vector<Rect>& areas)>;

  explicit Canvas(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  // Asks for a repaint of the whole canvas, or of one area of it.
  void Invalidate();
  void Invalidate(const Rect& area);
  // The areas asked for since the last call (empty: the whole canvas); for the host.
  std::vector<Rect> TakeInvalidAreas();

  PaintSlot Paint;

 private:
  std::vector<Rect> invalid_;
  bool whole_ = false;
};

// A straight line between two points in window coordinates.
class Line final : public KindOf<Line, Kind::Line> {
 public:
  explicit Line(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  int X1() const { return x1_; }
  int Y1() const { return y1_; }
  int X2() const { return x2_; }
  int Y2() const { return y2_; }
  void SetX1(int x) { Set(x1_, x); }
  void SetY1(int y) { Set(y1_, y); }
  void SetX2(int x) { Set(x2_, x); }
  void SetY2(int y) { Set(y2_, y); }
  int LineWidth() const { return lineWidth_; }
  void SetLineWidth(int width) { Set(lineWidth_, width); }
  Color LineColor() const { return lineColor_; }
  void SetLineColor(Color color) { Set(lineColor_, color); }
  Rect Bounds() const override;

 private:
  int x1_ = 0;
  int y1_ = 0;
  int x2_ = 0;
  int y2_ = 0;
  int lineWidth_ = 1;
  Color lineColor_ = 0x000000;
};

// Rows of text with one selected row (ListIndex -1: none) and a Change slot:
// the common part of the pop-up menu and the list box.
template <class Derived, Kind K>
class RowsOf : public KindOf<Derived, K> {
 public:
  using ChangeSlot = std::function<void(Control& sender)>;

  const std::vector<std::string>& Rows() const { return rows_; }
  void AddRow(std::string row) {
    rows_.push_back(std::move(row));
    this->Changed();
  }
  void DeleteAllRows() {
    rows_.clear();
    listIndex_ = -1;
    this->Changed();
  }
  int ListIndex() const { return listIndex_; }
  // An index outside the rows selects none.
  void SetListIndex(int index) {
    this->Set(listIndex_, index >= 0 && index < static_cast<int>(rows_.size()) ? index : -1);
  }
  // The text of the selected row; empty when none is selected.
  std::string Text() const { return listIndex_ < 0 ? std::string() : rows_[static_cast<size_t>(listIndex_)]; }

  ChangeSlot Change;

 protected:
  using KindOf<Derived, K>::KindOf;

 private:
  std::vector<std::string> rows_;
  int listIndex_ = -1;
};

class PopupMenu final : public RowsOf<PopupMenu, Kind::PopupMenu> {
 public:
  explicit PopupMenu(std::string name, int index = kNoIndex) : RowsOf(std::move(name), index) {}
};

enum class Facing { Left, Right, Up, Down };

// A small arrow.
class PopupArrow final : public KindOf<PopupArrow, Kind::PopupArrow> {
 public:
  explicit PopupArrow(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  Facing Direction() const { return facing_; }
  void SetDirection(Facing facing) { Set(facing_, facing); }

 private:
  Facing facing_ = Facing::Right;
};

// Pages of controls, one current (Value, 0-based).
class PagePanel final : public KindOf<PagePanel, Kind::PagePanel> {
 public:
  explicit PagePanel(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  int PageCount() const { return pageCount_; }
  void SetPageCount(int count) { Set(pageCount_, count); }
  int Value() const { return value_; }
  void SetValue(int page) { Set(value_, page); }

 private:
  int pageCount_ = 1;
  int value_ = 0;
};

enum class TimerMode { Off, Single, Multiple };

// A periodic timer; the toolkit host fires Action on the user-interface thread.
class Timer final : public KindOf<Timer, Kind::Timer> {
 public:
  using ActionSlot = std::function<void(Control& sender)>;

  explicit Timer(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  TimerMode Mode() const { return mode_; }
  void SetMode(TimerMode mode) { Set(mode_, mode); }
  int Period() const { return period_; }
  void SetPeriod(int milliseconds) { Set(period_, milliseconds); }

  ActionSlot Action;

 private:
  TimerMode mode_ = TimerMode::Off;
  int period_ = 1000;
};

// The line settings of the serial port; the port itself is platform::SerialPort.
struct SerialLine {
  platform::LineSettings line{};
  bool xon = false;
  bool cts = false;
  bool dtr = false;
  bool operator==(const SerialLine&) const = default;
};

class SerialPortControl final : public KindOf<SerialPortControl, Kind::SerialPortControl> {
 public:
  explicit SerialPortControl(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  const SerialLine& Settings() const { return settings_; }
  void SetSettings(SerialLine settings) { Set(settings_, std::move(settings)); }

 private:
  SerialLine settings_;
};

enum class ScrollBar { AsNeeded, Always };

// A one-column list with a header row. A click on a row goes first to
// CellClick; unless that consumes it, the row is then chosen as by the
// keyboard (selected, Change).
class ListBox final : public RowsOf<ListBox, Kind::ListBox> {
 public:
  // row and column of the cell, x and y in the cell; true consumes the click.
  using CellClickSlot = std::function<bool(Control& sender, int row, int column, int x, int y)>;

  explicit ListBox(std::string name, int index = kNoIndex) : RowsOf(std::move(name), index) {}
  const std::string& Heading() const { return heading_; }
  void SetHeading(std::string heading) { Set(heading_, std::move(heading)); }
  const ui::Font& Font() const { return font_; }
  void SetFont(ui::Font font) { Set(font_, std::move(font)); }
  ScrollBar VerticalScrollBar() const { return scrollBar_; }
  void SetVerticalScrollBar(ScrollBar scrollBar) { Set(scrollBar_, scrollBar); }

  CellClickSlot CellClick;

 private:
  std::string heading_;
  ui::Font font_;
  ScrollBar scrollBar_ = ScrollBar::AsNeeded;
};

// Read-only text of several lines, wrapped to the width and scrolled
// vertically; the user may select and copy, never edit it.
class TextArea final : public KindOf<TextArea, Kind::TextArea> {
 public:
  explicit TextArea(std::string name, int index = kNoIndex) : KindOf(std::move(name), index) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Set(text_, std::move(text)); }
  const ui::Font& Font() const { return font_; }
  void SetFont(ui::Font font) { Set(font_, std::move(font)); }
  ScrollBar VerticalScrollBar() const { return scrollBar_; }
  void SetVerticalScrollBar(ScrollBar scrollBar) { Set(scrollBar_, scrollBar); }

 private:
  std::string text_;
  ui::Font font_;
  ScrollBar scrollBar_ = ScrollBar::AsNeeded;
};

}  // namespace krv::ui
