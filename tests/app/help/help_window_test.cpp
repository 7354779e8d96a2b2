/*
 * Tests the help window alone and through the main window that owns it. The fixture builds each
 * window from a test-mode callback that reads the fixture's own flag, plus a memory desktop that
 * records shown windows and holds the clipboard. Because the flag is read on each call, a test can
 * switch test mode after the window exists and see what reads it at once (the clipboard copy on a
 * press) and what was fixed when the window was made (the topic rows). The last test checks that
 * the main window keeps a single help window, shows it again unchanged, and resets it after a
 * close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/help/help_window.h"
#include "app/help/topic_list.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

const help::AppVersion kVersion{1, 2, 3, 4};

class HelpWindowTest : public ::testing::Test {
 protected:
  // The callback captures this, so each query sees the current testMode rather than its value when
  // the window was made.
  HelpWindow Make() { return HelpWindow({.inTestMode = [this] { return testMode; }, .desktop = desktop, .version = kVersion}); }

  // A click on the row, as the list reports it.
  static void Click(HelpWindow& help, int row) { help.Ui().ClickCell(help.TopicListBox(), row, 0, 5, 5); }
  // Gives the index of the first row whose text equals the given text exactly; a text not in the
  // list gives rows.size(), one past the last row.
  static int RowOf(HelpWindow& help, const std::string& text) {
    const auto& rows = help.TopicListBox().Rows();
    return static_cast<int>(std::find(rows.begin(), rows.end(), text) - rows.begin());
  }

  // Read through Make's callback each time the window asks, so setting it mid-test reaches windows
  // that already exist.
  bool testMode = false;
  // Counts each shown window in shown and holds the clipboard that a press on the text area
  // writes.
  ui::MemoryDesktop desktop;
};

TEST_F(HelpWindowTest, IsMadeWithItsDesignAndAFilledListAndAnEmptyText) {
  HelpWindow help = Make();
  const ui::WindowRecord& record = help.Ui().Record();
  EXPECT_EQ(help.Ui().Title(), "KRVSystem3 Help");
  EXPECT_EQ(record.width, 600);
  EXPECT_EQ(record.height, 400);
  EXPECT_EQ(record.minWidth, 64);
  EXPECT_EQ(record.minHeight, 64);
  EXPECT_EQ(record.maxWidth, 32000);
  EXPECT_EQ(record.maxHeight, 32000);
  EXPECT_TRUE(record.resizable && record.closeButton && record.minimizeButton);
  EXPECT_FALSE(record.maximizeButton);
  EXPECT_FALSE(record.centered);

  const ui::ListBox& list = help.TopicListBox();
  const ui::TextArea& text = help.TopicTextArea();
  // List and text share top 13 and height 376; the list ends at 11 + 134 = 145 and the text starts
  // 12 further on at 157, ending at 157 + 431 = 588, 12 short of the 600-wide window.
  EXPECT_EQ(list.Bounds(), (ui::Rect{11, 13, 134, 376}));
  EXPECT_EQ(text.Bounds(), (ui::Rect{157, 13, 431, 376}));
  // The list must be the first control created, which also makes it first in tab order.
  EXPECT_EQ(help.Ui().Controls().front().get(), &list);  // first in creation and tab order
  EXPECT_EQ(list.Heading(), "Topics");
  EXPECT_EQ(list.Font(), ui::Font{});
  EXPECT_EQ(text.Font().name, "System");
  EXPECT_EQ(list.VerticalScrollBar(), ui::ScrollBar::AsNeeded);
  EXPECT_EQ(text.VerticalScrollBar(), ui::ScrollBar::Always);
  EXPECT_EQ(list.Rows(), help::TopicRows(false));
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(text.Text(), "");
  EXPECT_TRUE(desktop.shown.empty());  // made hidden
}

TEST_F(HelpWindowTest, AClickShowsTheRowsTopicAndTheKeyboardDoesNot) {
  HelpWindow help = Make();
  Click(help, RowOf(help, "  File format"));
  EXPECT_EQ(help.TopicTextArea().Text(), help::FileFormatText());
  EXPECT_EQ(help.TopicListBox().ListIndex(), RowOf(help, "  File format"));

  // Moving the selection this way must leave the shown topic as it was; only a click changes the
  // text.
  help.Ui().Choose(help.TopicListBox(), RowOf(help, "  Support"));  // arrow keys
  EXPECT_EQ(help.TopicTextArea().Text(), help::FileFormatText());

  Click(help, RowOf(help, "  Support"));
  EXPECT_EQ(help.TopicTextArea().Text(), help::SupportText(kVersion));
  // The support topic carries kVersion {1, 2, 3, 4} as dotted text behind two blanks.
  EXPECT_NE(help.TopicTextArea().Text().find("  1.2.3.4"), std::string::npos);
  Click(help, RowOf(help, "Troubleshooting"));  // a heading shows its own topic
  EXPECT_EQ(help.TopicTextArea().Text(), help::TroubleshootingText());
  // Rows 0 to 4 hold the installation group, so row 5 is its closing empty row, which shows no
  // text.
  Click(help, 5);  // the empty row after the first group
  EXPECT_EQ(help.TopicTextArea().Text(), "");
}

TEST_F(HelpWindowTest, TestModeRowsComeWithTheNextWindowAndTheClipboardRuleAtOnce) {
  HelpWindow help = Make();
  Click(help, RowOf(help, "  Status codes"));
  const ui::TextArea& text = help.TopicTextArea();
  desktop.clipboard = "before";
  help.Ui().Press(text.Left() + 20, text.Top() + 30);
  // Outside test mode a press on the text area leaves the clipboard alone.
  EXPECT_EQ(desktop.clipboard, "before");

  testMode = true;
  // The rows were chosen when the window was made, so switching test mode later leaves the 29
  // usual rows in place.
  EXPECT_EQ(help.TopicListBox().Rows().size(), 29u);  // filled when it was made
  help.Ui().Press(text.Left() + 20, text.Top() + 30);
  // The clipboard rule, unlike the rows, follows the flag at press time and copies the shown
  // topic.
  EXPECT_EQ(desktop.clipboard, help::StatusCodesText());

  HelpWindow next = Make();
  EXPECT_EQ(next.TopicListBox().Rows(), help::TopicRows(true));
  // In the test-mode list the two extra rows sit before the final empty row, so row 29 is "
  // Levels 4/5".
  Click(next, 29);
  EXPECT_EQ(next.TopicTextArea().Text(), help::Levels45Text());
}

TEST_F(HelpWindowTest, ResizingKeepsTheListWidthAndStretchesTheText) {
  HelpWindow help = Make();
  // Widening by 100 leaves the list at 134 and widens the text from 431 to 531; raising the height
  // by 100 grows both heights from 376 to 476.
  help.Ui().Resize(700, 400);
  EXPECT_EQ(help.TopicListBox().Bounds(), (ui::Rect{11, 13, 134, 376}));
  EXPECT_EQ(help.TopicTextArea().Bounds(), (ui::Rect{157, 13, 531, 376}));
  help.Ui().Resize(700, 500);
  EXPECT_EQ(help.TopicListBox().Bounds(), (ui::Rect{11, 13, 134, 476}));
  EXPECT_EQ(help.TopicTextArea().Bounds(), (ui::Rect{157, 13, 531, 476}));
}

// The main window keeps the one help window.
TEST(MainWindowHelp, OneWindowShownAgainAndMadeAfreshAfterItWasClosed) {
  testing::WindowFixture f;
  MainWindow& w = *f.window;
  ui::MemoryDesktop desktop;
  w.Ui().SetDesktop(desktop);
  EXPECT_EQ(w.HelpWindowInstance(), nullptr);

  w.ShowHelpWindow();
  HelpWindow* help = w.HelpWindowInstance();
  ASSERT_NE(help, nullptr);
  // Row 2 is "  Power Supply Unit" in the usual list.
  help->Ui().ClickCell(help->TopicListBox(), 2, 0, 1, 1);
  const std::string shown = help->TopicTextArea().Text();
  ASSERT_EQ(shown, help::PowerSupplyUnitText());

  w.ShowHelpWindow();  // a second click: the same window, as it was
  EXPECT_EQ(w.HelpWindowInstance(), help);
  // A second ShowHelpWindow shows the existing window again, so the desktop records the same
  // window twice and no new one is made.
  EXPECT_EQ(desktop.shown, (std::vector<ui::Window*>{&help->Ui(), &help->Ui()}));
  EXPECT_EQ(help->TopicTextArea().Text(), shown);
  EXPECT_EQ(help->TopicListBox().ListIndex(), 2);

  // Test mode is switched on before the close so the reshown window's rows and clipboard rule can
  // show that it picked the flag up.
  w.cycle.TestMode.SwitchOn();
  help->Ui().Resize(900, 700);
  help->Ui().Close();
  w.ShowHelpWindow();
  EXPECT_EQ(w.HelpWindowInstance(), help);
  EXPECT_FALSE(help->Closed());
  // After a close the same object is reused but reset: no selection, empty text, test-mode rows,
  // and the made size and layout despite the earlier resize to 900 by 700.
  EXPECT_EQ(help->TopicListBox().ListIndex(), -1);
  EXPECT_EQ(help->TopicTextArea().Text(), "");
  EXPECT_EQ(help->TopicListBox().Rows(), help::TopicRows(true));
  EXPECT_EQ(help->Ui().Width(), 600);
  EXPECT_EQ(help->TopicTextArea().Bounds(), (ui::Rect{157, 13, 431, 376}));

  desktop.clipboard = "before";
  help->Ui().Press(help->TopicTextArea().Left() + 1, help->TopicTextArea().Top() + 1);
  // The reset text is empty, so a copy in test mode turns "before" into an empty clipboard.
  EXPECT_EQ(desktop.clipboard, "");  // test mode reaches the window: the copy of its empty text
}

}  // namespace
}  // namespace krv
