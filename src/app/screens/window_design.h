#pragma once

#include <vector>

#include "ui/design_record.h"
#include "ui/event_hooks.h"

namespace krv {

class MainWindow;
using WindowHook = ui::EventHook<MainWindow>;

// One area of the main window: its design records in creation order and the
// handlers hooked to its controls, e.g.
//   {.kind = ui::Kind::Label, .name = "QuitText", .left = 657, .top = 410, .width = 38, .height = 20, .text = "Quit"}
//   ui::OnMouseDown("QuitText", &MainWindow::QuitText_MouseDown)
struct DesignGroup {
  std::vector<ui::DesignRecord> records;
  std::vector<WindowHook> hooks;
};

// The main window's own record: 720 x 435, fixed size, minimise button only, centred.
ui::WindowRecord MainWindowRecord();

// The groups in creation order: the page panel, the window frame, the data page,
// the preferences page, the lights page. Each area adds its group here.
std::vector<const DesignGroup*> MainWindowDesign();

// MainPanel, the three-page panel (window_design.cpp).
const DesignGroup& PanelDesign();
// The frame around the panel, with the outlet boxes' templates (frame_design.cpp).
const DesignGroup& FrameDesign();
// The data page (data_page_design.cpp).
const DesignGroup& DataPageDesign();
// The handlers of the selection labels (app/screens/selection_labels.cpp).
const DesignGroup& SelectionLabelsDesign();

// The preferences page (app/prefs/prefs_page_design.cpp).
const DesignGroup& PrefsPageDesign();

// The lights page (lights_page_design.cpp).
const DesignGroup& LightsPageDesign();

}  // namespace krv
