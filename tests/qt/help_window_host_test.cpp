/*
 * Drives the program's help window through a Qt desktop. The fixture opens the main window, gives
 * its UI the desktop and shows help, then finds the topic list and text area by object name.
 * Clicks and keys go in as Qt events. The tests compare the widgets with the help window's own
 * state, such as its list index, and with how it behaves in and out of test mode.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeWidget>

#include "app/help/topic_list.h"
#include "qt/qt_desktop.h"
#include "support/window_fixture.h"

namespace krv::qt {
namespace {

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at) {
  // The buttons held are LeftButton on the press and none on the release, since Qt reports the
  // state after the event.
  QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at);
  SendMouse(widget, QEvent::MouseButtonRelease, at);
}

// The help window of the program's main window, shown on the Qt desktop.
class HelpWindowHost : public ::testing::Test {
 protected:
  HelpWindowHost() {
    w.Ui().OpenControls();
    w.OpenWindow();
    // The desktop is set before the help window is shown, so the window is shown on this desktop.
    w.Ui().SetDesktop(desktop);
    w.ShowHelpWindow();
    help = w.HelpWindowInstance();
    widget = desktop.WidgetOf(help->Ui());
    list = widget->findChild<QTreeWidget*>("TopicListBox");
    text = widget->findChild<QPlainTextEdit*>("TopicTextArea");
  }

  void ClickRow(const char* row) {
    // Rows are matched exactly, leading spaces included. The click goes to the viewport, in the
    // viewport's own coordinates, because the tree takes its mouse input there.
    const QList<QTreeWidgetItem*> found = list->findItems(row, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << row;
    Click(*list->viewport(), list->visualItemRect(found.front()).center());
  }

  testing::WindowFixture f;
  MainWindow& w = *f.window;
  QtDesktop desktop;
  HelpWindow* help = nullptr;
  WindowWidget* widget = nullptr;
  QTreeWidget* list = nullptr;
  QPlainTextEdit* text = nullptr;
};

TEST_F(HelpWindowHost, ShowsTheListAndTheTextAsQtWidgetsAndSavesAScreenshot) {
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->windowTitle(), "KRVSystem3 Help");
  EXPECT_EQ(widget->size(), QSize(600, 400));
  EXPECT_EQ(widget->minimumSize(), QSize(64, 64));
  EXPECT_TRUE(widget->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // The layout at 600 by 400: list and text share top 13 and height 376. The list ends at 145 and
  // the text starts at 157, leaving a 12-pixel gap.
  EXPECT_EQ(list->geometry(), QRect(11, 13, 134, 376));
  EXPECT_EQ(text->geometry(), QRect(157, 13, 431, 376));
  EXPECT_EQ(list->headerItem()->text(0), "Topics");
  EXPECT_EQ(list->topLevelItemCount(), 29);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

  ClickRow("  File format");
  EXPECT_EQ(text->toPlainText().toStdString(), help::FileFormatText());
  EXPECT_EQ(help->TopicListBox().ListIndex(), 16);
  EXPECT_EQ(list->currentItem()->text(0), "  File format");
  EXPECT_TRUE(widget->grab().save(KRV_BUILD_DIR "/help_window_file_format.png"));
}

TEST_F(HelpWindowHost, ArrowKeysMoveTheSelectionButNotTheTextAndTheHeaderDoesNotSort) {
  ClickRow("  Status codes");
  // The Down key moves the current row to the next topic and the list index with it, but the text
  // stays that of the clicked topic.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(list, &down);
  EXPECT_EQ(list->currentItem()->text(0), "  Support");
  EXPECT_EQ(help->TopicListBox().ListIndex(), 27);
  EXPECT_EQ(text->toPlainText().toStdString(), help::StatusCodesText());

  // A click on the header must leave the row order unchanged.
  Click(*list->header()->viewport(), {20, 5});
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Installation");
  EXPECT_EQ(list->topLevelItem(27)->text(0), "  Support");
}

TEST_F(HelpWindowHost, APressInTheTextCopiesTheTopicOnlyInTestMode) {
  ClickRow("  HyCo");
  QGuiApplication::clipboard()->setText("before");
  // Outside test mode the press leaves the clipboard as it was.
  Click(*text->viewport(), {40, 60});
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_GT(text->textCursor().position(), 0);  // the press still places the caret

  w.cycle.TestMode.SwitchOn();
  Click(*text->viewport(), {60, 80});
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), help::HyCoText());
}

TEST_F(HelpWindowHost, TheWidgetsFollowTheWindowAndAReopenedWindowIsNew) {
  ClickRow("  QB4");
  // Growing the window by 100 each way lengthens both widgets by 100 and widens only the text
  // area; the list keeps its left edge and width.
  widget->resize(700, 500);
  EXPECT_EQ(list->geometry(), QRect(11, 13, 134, 476));
  EXPECT_EQ(text->geometry(), QRect(157, 13, 531, 476));

  w.cycle.TestMode.SwitchOn();
  EXPECT_TRUE(widget->close());
  w.ShowHelpWindow();
  // The reopened window is the same object, yet its size, layout, list and text start afresh. With
  // test mode on, the new list holds 31 topics against 29 before.
  EXPECT_EQ(w.HelpWindowInstance(), help);
  EXPECT_TRUE(widget->isVisible());
  EXPECT_EQ(widget->size(), QSize(600, 400));
  EXPECT_EQ(text->geometry(), QRect(157, 13, 431, 376));
  EXPECT_EQ(list->topLevelItemCount(), 31);
  EXPECT_EQ(list->currentItem(), nullptr);
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_TRUE(text->toPlainText().isEmpty());
}

}  // namespace
}  // namespace krv::qt
