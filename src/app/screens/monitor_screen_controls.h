#pragma once

#include <array>

namespace krv {

namespace ui {
class Label;
class RoundRectangle;
}  // namespace ui

// The data page's controls cloned at start-up (index 0 stays empty).
struct MonitorScreenControls {
  std::array<ui::RoundRectangle*, 121> StatusBox{};
  std::array<ui::Label*, 121> StatusLabel{};
  std::array<ui::Label*, 129> ChText{};
  std::array<ui::Label*, 17> ChTextHeader{};
};

}  // namespace krv
