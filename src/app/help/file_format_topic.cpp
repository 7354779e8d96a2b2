/*
 * Supplies the help topic that documents the column layout and data types of the monitor data
 * files.
 */
#include "app/help/topic_text.h"
#include "app/help/topics.h"

namespace krv::help {

// The ten leading columns describe the row, and columns 11 to 42 hold its 32 values, one per tube.
// The beam odd-even rows instead split those 32 columns as 16 beams for an odd tube and 16 for the
// next even tube, so tubes 3 and 4 fill columns 11-26 and 27-42. Type names join a letter to a
// consolidation: CT totals counts over all beams, C12 and C34 give each half, and C1 to C4 give
// each quadrant.
std::string FileFormatText() {
  return Topic(
      {
          "   MonitorNN.txt data files are tab-delimited text files, organized into 42 columns per row: ",
          Block({
              "  1  Index  (Incremented with each reading, 1 at program launch)",
              "  2  Date  (DD MMM YY)",
              "  3  Time  (HH:MM:SS)",
              "  4  Monitor status  (1 = valid data, 51 = no data received)",
              "  5  Extras  (Number of extra readings consolidated by Tabulor)",
              "  6  Monitor number  (1-120)",
              "  7  Tube number  (1-32, 0 if monitor row)",
              "  8  Data type  (MT, M12, M3, MBOE, CT, D3, L34, Pn, Rt, etc)",
              "  9  unused",
              "  10  Light sensor  (1 = On, 0 = Off, not present in all units) ",
              "  11-42  Data columns ",
          }),
          Block({
              "Data types: ",
              "  MT  Moves Total",
              "  M##  Moves Half 12, 34",
              "  M#  Moves Quad 1, 2, 3, 4",
              "  MBOE  Moves Beam Odd Even",
              "  CT  Counts Total",
              "  C##  Counts Half 12, 34",
              "  C#  Counts Quad 1, 2, 3, 4",
              "  CBOE  Counts Beam Odd Even",
              "  D##  Dwell Half 12, 34",
              "  D#  Dwell Quad 1, 2, 3, 4",
              "  L##  Latency Half 12, 34",
              "  L#  Latency Quad 1, 2, 3, 4",
              "  LBOE  Latency Beam Odd Even",
              "  Pn  Position",
              "  Rt  Rest",
              "  Ct  Counts (KRV2/ZOV/KYF)",
          }),
          "  Every row holds one number per tube in columns 11 to 42, except the MBOE, CBOE and LBOE rows, which "
          "hold one number per beam for each of two adjacent tubes, columns 11 to 26 for the odd tube and 27 to 42 "
          "for the next even tube (11-26 = odd tube, 27-42 = next even tube.)",
          Block({
              "  TOTAL consolidates all beams.",
              "  HALF 12, 34 consolidates left-side beams and right-side beams separately.",
              "  QUAD 1, 2, 3, 4 consolidates beams into adjacent tube quadrants, left, middle left, middle right, "
              "right.",
          }),
      },
      1);
}

}  // namespace krv::help
