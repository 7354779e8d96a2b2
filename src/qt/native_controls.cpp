#include "native_controls.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "qt_graphics.h"

namespace krv::qt {

namespace {

Qt::ScrollBarPolicy ToPolicy(ui::ScrollBar scrollBar) {
  return scrollBar == ui::ScrollBar::Always ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
}

// Place and visibility; a control squeezed below nothing by its anchors shows
// as nothing.
void SyncFrame(QWidget& widget, const ui::Control& control) {
  const ui::Rect r = control.Bounds();
  widget.setGeometry(r.left, r.top, std::max(0, r.width), std::max(0, r.height));
  widget.setVisible(control.Seen());
}

bool IsLeftButton(QEvent* event, QEvent::Type type) {
  return event->type() == type && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// What every native control keeps: its window, its control, its Qt widget
// (owned by the window's widget) and the control's version it shows.
template <class K, class W>
class NativeOf : public QObject, public NativeControl {
 public:
  QWidget& Widget() override { return *widget_; }

  void Sync() final {
    SyncFrame(*widget_, control_);
    if (version_ == control_.Version()) return;
    version_ = control_.Version();
    SyncValues();
  }

 protected:
  NativeOf(ui::Window& window, K& control, QWidget& parent, std::function<void()> afterEvent)
      : window_(window), control_(control), afterEvent_(std::move(afterEvent)), widget_(new W(&parent)) {
    widget_->setObjectName(QString::fromStdString(control.Name()));
    widget_->setAttribute(Qt::WA_MacShowFocusRect, false);
    widget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget_->viewport()->installEventFilter(this);
  }

  // Takes over the control's values after a change.
  virtual void SyncValues() = 0;

  ui::Window& window_;
  K& control_;
  std::function<void()> afterEvent_;
  W* widget_;

 private:
  uint64_t version_ = 0;
};

// A one-column QTreeWidget with its header. A press on a row is a cell click;
// a change of the current row that the model did not make (the keyboard) is a
// choice.
class NativeListBox final : public NativeOf<ui::ListBox, QTreeWidget> {
 public:
  NativeListBox(ui::Window& window, ui::ListBox& list, QWidget& parent, std::function<void()> afterEvent)
      : NativeOf(window, list, parent, std::move(afterEvent)) {
    widget_->setColumnCount(1);
    widget_->setRootIsDecorated(false);
    widget_->setItemsExpandable(false);
    widget_->setSortingEnabled(false);
    widget_->setSelectionMode(QAbstractItemView::SingleSelection);
    widget_->setDragEnabled(false);
    widget_->header()->setSectionsClickable(false);
    widget_->header()->setSectionsMovable(false);
    widget_->header()->setSectionResizeMode(QHeaderView::Stretch);
    connect(widget_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
      const int row = current == nullptr ? -1 : widget_->indexOfTopLevelItem(current);
      if (row == control_.ListIndex()) return;
      window_.Choose(control_, row);
      afterEvent_();
    });
    Sync();
  }

 protected:
  void SyncValues() override {
    const QSignalBlocker quiet(widget_);
    widget_->setFont(ToQFont(control_.Font()));
    widget_->setHeaderLabels({QString::fromStdString(control_.Heading())});
    widget_->setVerticalScrollBarPolicy(ToPolicy(control_.VerticalScrollBar()));
    if (rows_ != control_.Rows()) {
      rows_ = control_.Rows();
      widget_->clear();
      for (const std::string& row : rows_) widget_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(row)}));
    }
    QTreeWidgetItem* chosen = widget_->topLevelItem(control_.ListIndex());
    widget_->setCurrentItem(chosen);
    if (chosen == nullptr) widget_->clearSelection();
  }

  // The press goes to the model first; the tree then selects the row itself
  // unless the model consumed the click.
  bool eventFilter(QObject*, QEvent* event) override {
    if (!IsLeftButton(event, QEvent::MouseButtonPress)) return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    const QModelIndex cell = widget_->indexAt(at);
    if (!cell.isValid()) return false;
    const QRect rect = widget_->visualRect(cell);
    const bool consumed =
        window_.ClickCell(control_, cell.row(), cell.column(), at.x() - rect.x(), at.y() - rect.y());
    afterEvent_();
    return consumed;
  }

 private:
  std::vector<std::string> rows_;
};

// A read-only QPlainTextEdit, wrapping at its width. Presses reach the model's
// MouseDown and MouseUp and then the edit's own handling (caret, selection).
class NativeTextArea final : public NativeOf<ui::TextArea, QPlainTextEdit> {
 public:
  NativeTextArea(ui::Window& window, ui::TextArea& area, QWidget& parent, std::function<void()> afterEvent)
      : NativeOf(window, area, parent, std::move(afterEvent)) {
    widget_->setReadOnly(true);
    widget_->setTabChangesFocus(true);
    widget_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = widget_->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    widget_->setPalette(colours);
    Sync();
  }

 protected:
  void SyncValues() override {
    widget_->setFont(ToQFont(control_.Font()));
    widget_->setVerticalScrollBarPolicy(ToPolicy(control_.VerticalScrollBar()));
    const QString text = QString::fromStdString(control_.Text());
    if (widget_->toPlainText() != text) widget_->setPlainText(text);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    const bool press = IsLeftButton(event, QEvent::MouseButtonPress);
    if (!press && !IsLeftButton(event, QEvent::MouseButtonRelease)) return false;
    const QPoint at =
        widget_->viewport()->mapTo(widget_->parentWidget(), static_cast<QMouseEvent*>(event)->position().toPoint());
    if (press) {
      window_.Press(at.x(), at.y());
    } else {
      window_.Release(at.x(), at.y());
    }
    afterEvent_();
    return false;
  }
};

}  // namespace

std::unique_ptr<NativeControl> MakeNativeControl(ui::Window& window, ui::Control& control, QWidget& parent,
                                                 std::function<void()> afterEvent) {
  switch (control.GetKind()) {
    case ui::Kind::ListBox:
      return std::make_unique<NativeListBox>(window, static_cast<ui::ListBox&>(control), parent, std::move(afterEvent));
    case ui::Kind::TextArea:
      return std::make_unique<NativeTextArea>(window, static_cast<ui::TextArea&>(control), parent,
                                              std::move(afterEvent));
    default: return nullptr;
  }
}

}  // namespace krv::qt
