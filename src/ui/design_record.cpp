/*
 * Builds controls from design records in two steps. MakeControl creates a bare control of the
 * record's kind, name and index. ApplyRecord then sets the place, visibility and anchors every
 * kind shares, and the kind's own fields through an applier. Both function tables are indexed by
 * the Kind value, so each must list its entries in the enum's order.
 */
#include "ui/design_record.h"

namespace krv::ui {

namespace {

template <class K>
std::unique_ptr<Control> Make(const DesignRecord& record) {
  return std::make_unique<K>(record.name, record.index);
}

using Maker = std::unique_ptr<Control> (*)(const DesignRecord&);

// By Kind, in its order.
constexpr Maker kMakers[] = {
    Make<Label>,     Make<RoundRectangle>, Make<Canvas>,            Make<Line>,
    Make<PopupMenu>, Make<PopupArrow>,     Make<PagePanel>,         Make<Timer>,
    Make<SerialPortControl>, Make<ListBox>, Make<TextArea>,
};

// Each setter bumps the version only when the value differs, so reapplying an unchanged record
// logs nothing.
void ApplyKind(Label& label, const DesignRecord& r) {
  label.SetText(r.text);
  label.SetTextColor(r.color);
  label.SetAlignment(r.align);
  label.SetFont(r.font);
}

void ApplyKind(RoundRectangle& box, const DesignRecord& r) {
  box.SetFillColor(r.fillColor);
  box.SetBorderColor(r.borderColor);
  // The record's thickness serves as both a box's border width and a line's width.
  box.SetBorderWidth(r.thickness);
  box.SetCornerWidth(r.cornerWidth);
  box.SetCornerHeight(r.cornerHeight);
}

void ApplyKind(Canvas&, const DesignRecord&) {}

void ApplyKind(Line& line, const DesignRecord& r) {
  line.SetX1(r.x1);
  line.SetY1(r.y1);
  line.SetX2(r.x2);
  line.SetY2(r.y2);
  line.SetLineWidth(r.thickness);
  line.SetLineColor(r.color);
}

template <class D, Kind K>
void ApplyRows(RowsOf<D, K>& list, const DesignRecord& r) {
  // Clearing first makes a reapplied record replace the rows rather than append. The index is set
  // last so it is checked against the new rows: listIndex 5 with three rows selects none.
  list.DeleteAllRows();
  for (const std::string& row : r.rows) list.AddRow(row);
  list.SetListIndex(r.listIndex);
}

void ApplyKind(PopupMenu& menu, const DesignRecord& r) { ApplyRows(menu, r); }

void ApplyKind(PopupArrow& arrow, const DesignRecord& r) { arrow.SetDirection(r.facing); }

void ApplyKind(PagePanel& panel, const DesignRecord& r) {
  panel.SetPageCount(r.pageCount);
  panel.SetValue(r.currentPage);
}

void ApplyKind(Timer& timer, const DesignRecord& r) {
  timer.SetMode(r.mode);
  timer.SetPeriod(r.period);
}

void ApplyKind(SerialPortControl& port, const DesignRecord& r) { port.SetSettings(r.serial); }

// The list box takes its heading from the record's text field.
void ApplyKind(ListBox& list, const DesignRecord& r) {
  list.SetHeading(r.text);
  list.SetFont(r.font);
  list.SetVerticalScrollBar(r.scrollBar);
  ApplyRows(list, r);
}

void ApplyKind(TextArea& area, const DesignRecord& r) {
  area.SetText(r.text);
  area.SetFont(r.font);
  area.SetVerticalScrollBar(r.scrollBar);
}

template <class K>
void ApplyAs(Control& control, const DesignRecord& record) {
  // The cast holds because ApplyRecord picks this function by the control's own kind.
  ApplyKind(static_cast<K&>(control), record);
}

using Applier = void (*)(Control&, const DesignRecord&);

constexpr Applier kAppliers[] = {
    ApplyAs<Label>,     ApplyAs<RoundRectangle>, ApplyAs<Canvas>,    ApplyAs<Line>,
    ApplyAs<PopupMenu>, ApplyAs<PopupArrow>,     ApplyAs<PagePanel>, ApplyAs<Timer>,
    ApplyAs<SerialPortControl>, ApplyAs<ListBox>, ApplyAs<TextArea>,
};

}  // namespace

std::unique_ptr<Control> MakeControl(const DesignRecord& record) {
  return kMakers[static_cast<size_t>(record.kind)](record);
}

void ApplyRecord(Control& control, const DesignRecord& record) {
  control.SetLeft(record.left);
  control.SetTop(record.top);
  control.SetWidth(record.width);
  control.SetHeight(record.height);
  control.SetVisible(record.visible);
  control.SetAnchors(record.anchors);
  // Dispatch follows the control's kind, not record.kind. The page is left for the window to
  // resolve.
  kAppliers[static_cast<size_t>(control.GetKind())](control, record);
}

}  // namespace krv::ui
