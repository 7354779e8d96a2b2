/*
 * Builds the design records for two columns of coloured squares with captions beside them. The
 * column at 340 holds the six acquired kinds; the column at 428 holds the six save choices, with
 * two of them hidden. Every record is placed by the row helpers below, so moving a row shifts its
 * square and caption together.
 */
#include "app/screens/window_design.h"

namespace krv {

namespace {

// Set as the page of every record made here.
constexpr int kPrefsPage = 2;
// Captions of this column start at 353, and those of the 428 column at 441.
constexpr int kAcquireLeft = 340;
constexpr int kSaveLeft = 428;

// Row 1 to 6 of a column: the square, and its caption 13 px right and 5 px higher.
int SquareTop(int row) { return 141 + 20 * row; }

// A 10 x 10 square with 4 px rounded corners. Visible unless the caller passes false.
ui::DesignRecord Square(std::string name, int left, int row, bool visible = true) {
  return {.kind = ui::Kind::RoundRectangle, .name = std::move(name), .left = left, .top = SquareTop(row),
          .width = 10, .height = 10, .page = kPrefsPage, .visible = visible, .cornerWidth = 4, .cornerHeight = 4};
}

// Row 3, for example, puts the square's top at 201 and the caption's top at 196.
ui::DesignRecord Caption(std::string name, int squareLeft, int row, std::string text, bool visible = true) {
  return {.kind = ui::Kind::Label, .name = std::move(name), .left = squareLeft + 13, .top = SquareTop(row) - 5,
          .width = 60, .height = 20, .page = kPrefsPage, .visible = visible, .text = std::move(text)};
}

}  // namespace

const DesignGroup& DataKindSquaresDesign() {
  // Built on the first call only. Every later call returns the same group.
  static const DesignGroup group{
      .records =
          {
              Square("ExportCh12Box", kSaveLeft, 6, false),
              Square("ExportHalfBox", kSaveLeft, 2),
              Square("ExportQuadBox", kSaveLeft, 3),
              Square("ExportBeamBox", kSaveLeft, 4),
              Square("ExportCh4Box", kSaveLeft, 5, false),
              Square("ExportTotalBox", kSaveLeft, 1),
              Caption("ExportCh12Label", kSaveLeft, 6, "Ch 1+2", false),
              Caption("ExportHalfLabel", kSaveLeft, 2, "Half"),
              Caption("ExportQuadLabel", kSaveLeft, 3, "Quad"),
              Caption("ExportBeamLabel", kSaveLeft, 4, "Beam"),
              Caption("ExportCh4Label", kSaveLeft, 5, "Ch 4", false),
              Caption("ExportTotalLabel", kSaveLeft, 1, "Total"),
              Square("ImportCountsBox", kAcquireLeft, 2),
              Caption("ImportCountsLabel", kAcquireLeft, 2, "Counts"),
              Square("ImportDwellBox", kAcquireLeft, 3),
              Caption("ImportDwellLabel", kAcquireLeft, 3, "Dwell"),
              Square("ImportMovesBox", kAcquireLeft, 1),
              Caption("ImportMovesLabel", kAcquireLeft, 1, "Moves"),
              Square("ImportLatencyBox", kAcquireLeft, 4),
              Caption("ImportLatencyLabel", kAcquireLeft, 4, "Latency"),
              Caption("ImportPositionLabel", kAcquireLeft, 5, "Position"),
              Square("ImportRestBox", kAcquireLeft, 6),
              Caption("ImportRestLabel", kAcquireLeft, 6, "Rest"),
              Square("ImportPositionBox", kAcquireLeft, 5),
          },
      .hooks = {},
  };
  return group;
}

}  // namespace krv
