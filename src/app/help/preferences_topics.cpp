/*
 * Builds the help texts of the Preferences group, one function per topic row. Each function passes
 * its paragraphs to Topic, which puts an empty first line ahead, an empty line between paragraphs
 * and the given count of line ends after the last. The text is rebuilt on every call. Each
 * paragraph starts with two blanks, which Topic keeps as typed.
 */
#include "app/help/topic_text.h"
#include "app/help/topics.h"

namespace krv::help {

// PreferencesText is the group heading's topic. With 2 trailing line ends, its result is "\n" +
// paragraph 1 + "\n\n" + paragraph 2 + "\n\n" + paragraph 3 + "\n\n", so one empty line follows
// the last paragraph. The topics that pass 1 end on the last paragraph's own line end.
std::string PreferencesText() {
  // Adjacent string literals join at compile time into one paragraph. Only the commas between
  // elements start a new paragraph, so a dropped comma merges two paragraphs.
  return Topic(
      {
          "  The preferences must be set before data collection starts, above all the \"Serial Port\", the "
          "\"Monitor Range\" and the \"Reading Interval\".",
          "  The \"Eclosion Monitor Tap Count\" should be set to 0 unless an eclosion monitor is in use.",
          "  The \"KRV5 Data Select\" \"Acquire\" and \"Save\" check boxes should be left empty unless a KRV5 "
          "monitor is in use.",
      },
      2);
}

// The status code 51 and the zero values named here match the "No monitor response" row of
// StatusCodesText, so a change to one text needs the same change in the other.
std::string MonitorRangeText() {
  return Topic(
      {
          "  The \"Monitor Range\" states which monitor numbers are polled for data at each reading. Only monitors "
          "that have red number labels and lie within the selected range have their data collected.",
          "  A system with just one monitor (\"#1\") should have its range set to \"1 to 1\". A system that holds, "
          "for example, monitors \"10-19\" should have the range \"10 to 19\" only, so that no time is wasted "
          "looking for absent units. Monitors within the selected range that are not present are simply recorded "
          "in the data folder with a reading status code of 51 and data values of 0.",
          "  A number is increased by a click on its upper half and decreased by a click on its lower half.",
      },
      1);
}

// The figures follow from the 10-minute example: 60 / 10 = 6 readings per hour, and 6 × 24 hours
// gives 144 per day. At the text's figure of about 1 second per monitor, a 1-minute interval
// leaves room for roughly 60 monitors before collection runs into the next interval.
std::string ReadingIntervalText() {
  return Topic(
      {
          "  Activity data are collected from the monitors periodically, at the reading interval. A 10-minute "
          "setting makes collections at 0, 10, 20, 30, 40 and 50 minutes past each hour, which gives "
          "\"6 x 24 = 144\" readings per day for each connected monitor.",
          "  Short reading intervals raise the time resolution of the acquired data, at the cost of a larger data "
          "file to store the extra readings.",
          "  Very short intervals may limit the number of monitors that can be used, since acquiring the data of a "
          "single monitor takes about 1 second. As monitors are added, the overall collection time grows until "
          "collection spills into the next interval, which causes late and finally skipped readings.",
          "  The reading interval is increased by a click on the upper half of its value in \"Preferences\" and "
          "decreased by a click on the lower half.",
      },
      1);
}

// The text refers to other parts of the window by their quoted names, such as "Serial Port".
// Renaming a row in kRows leaves these words unchanged.
std::string SerialPortText() {
  return Topic(
      {
          "  The \"Serial Port\" must be selected to enable communication with the \"HOBX9\" and the activity "
          "monitors. The proper port is labelled \"Zentravik HOBX\" on a Macintosh, or \"COMnn\" on a Windows PC, "
          "and is most likely the last one in the list. A click selects it, and it should then turn dark.",
          "  The USB driver for the \"HOBX9\" must be installed in the computer for the serial port to be "
          "available. Download the driver from the maker's web site (see Support) and install it by following its "
          "installation steps. Then connect the \"HOBX9\" with the USB cable and click the words \"Serial Port\" "
          "at the top of the list; a new entry should appear.",
      },
      1);
}

// There are eight paragraphs: an opening one, then one per data type, each starting with the
// type's name in capitals and a colon.
std::string KRV5AcquireText() {
  return Topic(
      {
          "  The \"ACQUIRE\" check boxes select which data types are collected from the KRV5 monitors. All other "
          "monitors produce counts only, data type \"Ct\".",
          "  MOVES: a move is registered when a fly enters one beam after leaving another. Activity within or "
          "around the beam after the entry is ignored.",
          "  COUNTS: each beam registers a count when a fly enters it. A fly that moves in and sits gives a single "
          "count, but a fly that moves around within the beam, or out and back in, may well accumulate several "
          "counts.",
          "  DWELL: the percentage of the bin period (0-100) during which each beam contains the fly. The total "
          "dwell of each tube is always 100, and the fractions show the position preference among the beams.",
          "  LATENCY: the delay from the beginning of each bin to the first count of each beam. The unit is the "
          "quarter-second (250 milliseconds), with a maximum of 255; \"KRV5H\" only.",
          "  POSITION: the beam most recently moved into. The beams are numbered 1-4 or 1-15.",
          "  REST: increases continuously for each tube and is reset to 0 only when a move occurs. Its value, in "
          "seconds, may grow across many bins and so measures the duration of a long quiescent period.",
          "  UPLINK DELAY: an estimate of the time needed to collect the data from each monitor; \"KRV5\" units "
          "only.",
      },
      1);
}

// Like PreferencesText, this topic ends with 2 line ends. The row counts given per reading (1, 2,
// 4, 16 and 1) are literal text and are not computed from any setting.
std::string KRV5SaveText() {
  return Topic(
      {
          "  The \"SAVE\" check boxes choose the resolution at which the acquired KRV5 move, count, dwell and "
          "latency data types are written to the \"Monitor file\" (\"KRV2/ZOV/KYF\" units produce counts only).",
          "  TOTAL: the sum of moves or counts for each tube, 1 text row per reading.",
          "  HALF: left and right sums of moves, counts or dwell for each tube, 2 rows per reading. \"Latency "
          "Half\" gives the crossing times for beams 1 and 15 (\"KRV5H\" only).",
          "  QUAD: each tube is divided into 4 adjacent quadrants, and the sums of moves, counts or dwell are "
          "output for each quadrant, 4 rows per reading. \"Latency Quad\" gives the crossing times for beams 1, 5, "
          "11 and 15 (\"KRV5H\" only).",
          "  BEAM: 16 rows of data at each reading, each row holding the individual move, count, dwell or latency "
          "beam data of 2 adjacent tubes (\"KRV5H\" only).",
          "  The rest and position data types produce 1 row each, with 32 entries.",
          "  Column 8 of each 42-column output row identifies the data type, as shown in the \"File Format\" "
          "section: \"MT\", \"M1\", \"C12\", \"D4\", \"MBOE\" etc. The data types can be separated into distinct "
          "files with the Tabulor application.",
      },
      2);
}

}  // namespace krv::help
