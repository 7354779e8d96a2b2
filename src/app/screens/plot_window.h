#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/picture.h"
#include "ui/window.h"

namespace krv {

// The high-speed dump's plot window: a canvas showing the plot picture 1:1,
// the offset label and the labels of the values of traces 2 to 4. The main
// window keeps the one instance; once the user has closed it, its next use
// starts it again from the design values.
class PlotWindow {
 public:
  explicit PlotWindow(const ui::Picture& plotPicture);
  PlotWindow(const PlotWindow&) = delete;
  PlotWindow& operator=(const PlotWindow&) = delete;

  ui::Window& Ui() { return window_; }
  ui::Canvas& PlotCanvas() { return *canvas_; }
  ui::Label& OffsetLabel() { return *offsetLabel_; }
  // The label of the value of trace 2, 3 or 4 (label 1, 2 or 3).
  ui::Label& PlotDataLabel(int label) { return *dataLabels_[static_cast<size_t>(label - 1)]; }
  // The number at the start of the offset label's text.
  int64_t Offset();

  bool Closed() const { return closed_; }
  // Back to the design values, as a new instance would be.
  void Restart();

  void PlotCanvas_Paint(ui::Canvas& canvas, ui::Graphics& graphics, const std::vector<ui::Rect>& areas);
  bool OffsetLabel_MouseDown(ui::Label& label, int x, int y);
  bool PlotDataLabel_MouseDown(ui::Label& label, int x, int y);
  void Event_Open();
  void Event_Resized(int width, int height);
  void Event_Closed();

 private:
  ui::Window window_;
  const ui::Picture& picture_;
  // Found once the controls are made.
  ui::Canvas* canvas_ = nullptr;
  ui::Label* offsetLabel_ = nullptr;
  std::array<ui::Label*, 3> dataLabels_{};
  bool closed_ = false;
};

}  // namespace krv
