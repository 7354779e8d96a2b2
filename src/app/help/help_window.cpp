/*
 * Builds the help window from a fixed window record, two control records and three event hooks.
 * Opening the list fills it with the topic rows, clicking a row shows that topic, and in test mode
 * a press in the text copies the text to the clipboard. The constructor sets the desktop and
 * unhandled slot before the controls are made. The Closed callback sets closed_, so the owner
 * knows to call Restart before showing the window again.
 */
#include "app/help/help_window.h"

#include <vector>

#include "app/help/topic_list.h"
#include "ui/event_hooks.h"

namespace krv {

namespace {

const ui::WindowRecord kHelpWindowRecord = {.title = "KRVSystem3 Help",
                                            .width = 600,
                                            .height = 400,
                                            .resizable = true,
                                            .closeButton = true,
                                            .minimizeButton = true,
                                            .maximizeButton = false,
                                            .centered = false};

// The list keeps its width and stretches down with the window; the text
// stretches both ways.
const std::vector<ui::DesignRecord> kHelpRecords = {
    {.kind = ui::Kind::ListBox, .name = "TopicListBox", .left = 11, .top = 13, .width = 134, .height = 376,
     .anchors = {.bottom = true}, .text = "Topics"},
    {.kind = ui::Kind::TextArea, .name = "TopicTextArea", .left = 157, .top = 13, .width = 431, .height = 376,
     .anchors = {.right = true, .bottom = true}, .font = {.name = "System"}, .scrollBar = ui::ScrollBar::Always},
};

const std::vector<ui::EventHook<HelpWindow>> kHelpHooks = {
    ui::OnOpen("TopicListBox", &HelpWindow::TopicListBox_Open),
    ui::OnCellClick("TopicListBox", &HelpWindow::TopicListBox_CellClick),
    ui::OnMouseDown("TopicTextArea", &HelpWindow::TopicTextArea_MouseDown),
};

}  // namespace

HelpWindow::HelpWindow(HelpSetup setup) : window_(kHelpWindowRecord), setup_(std::move(setup)) {
  window_.SetDesktop(setup_.desktop);
  window_.SetUnhandledSlot(setup_.unhandled);
  ui::CreateControls<HelpWindow>(window_, *this, kHelpRecords, kHelpHooks);
  window_.Closed = [this] { closed_ = true; };
  window_.OpenControls();
}

void HelpWindow::Restart() {
  window_.Resize(kHelpWindowRecord.width, kHelpWindowRecord.height);
  // The window is first resized to its designed size. Each control is then looked up by its
  // record's name and given its designed position, size and settings again, which undoes any
  // stretching from the anchors.
  for (const ui::DesignRecord& record : kHelpRecords) ui::ApplyRecord(window_.Find(record.name), record);
  closed_ = false;
  window_.OpenControls();
}

void HelpWindow::TopicListBox_Open(ui::ListBox& list) {
  list.DeleteAllRows();
  for (std::string& row : help::TopicRows(setup_.inTestMode())) list.AddRow(std::move(row));
}

// Only a click shows a topic; choosing a row by the keyboard leaves the text.
bool HelpWindow::TopicListBox_CellClick(ui::ListBox& list, int row, int, int, int) {
  // The clicked row's text, together with the version, picks the topic text; at() throws
  // std::out_of_range for a row index outside the list.
  TopicTextArea().SetText(help::TopicTextOfRow(list.Rows().at(static_cast<size_t>(row)), setup_.version));
  return false;
}

// In test mode a press copies the whole topic, whatever part is selected.
bool HelpWindow::TopicTextArea_MouseDown(ui::TextArea& area, int, int) {
  if (setup_.inTestMode()) window_.GetDesktop().SetClipboardText(area.Text());
  return false;
}

}  // namespace krv
