/*
 * Builds the two help texts that are listed only in test mode; they show channel tables for the
 * levels request. Both use TopicFromFirstLine, so unlike the other topics they start on their
 * first block, with no empty line ahead.
 */
#include "app/help/topic_text.h"
#include "app/help/topics.h"

namespace krv::help {

// The channel numbers of the levels request and what the monitor answers on
// each; the program shows them and gives them no meaning of its own.
std::string LevelsText() {
  // Each Block keeps its lines one line end apart, as a table. A plain string such as the
  // channel-32 line is a block of one line, and blocks are separated by one empty line.
  return TopicFromFirstLine(
      {
          Block({
              "1  Active (Enhanced Counts, Quad or Total)",
              "2  Bgnd (Enhanced Counts, Quad or Total)",
              "3  Net (Enhanced Counts, Quad or Total)",
              "4  Misc - see Levels 4/5",
          }),
          Block({
              "11  Bank / SubBank 1",
              "12  Bank / SubBank 2",
              "13  Bank / SubBank 3",
              "14  Bank / SubBank 4",
              "15  SubBank Enable",
          }),
          Block({
              "16  Dump Net/Fast/Slow",
              "17  Dump Net/Actv/Bgnd",
              "18  Dump Net/Actv/Cpl",
              "19  Dump Net/Prev/Next",
              "20  Dump Posn N, N+1, N+2",
              "21  Dump 800hz accel A",
              "22  Dump 800hz accel B",
              "23  Dump 800hz accel C",
          }),
          "32  Reset DelMax - 4 next (All monitors)",
          Block({
              "HS Dump: with \"Levels\" chosen, select the bank (11-14), the sub-bank enable (15), the sub-bank "
              "(11-14) and the dump type (16-23) by their channels; then select \"Counts\"; then select a channel "
              "from 1 to 32 and \"Dump\".",
              "The channel dumped will be Bank:SubBank:Channel (0:511).",
          }),
          "  On Windows, test mode is switched on by pressing the Windows key on and off and then typing the "
          "password.",
      },
      1);
}

std::string Levels45Text() {
  // There are three blocks, each a heading line followed by the entries for channels 1:16 and
  // 17:32. The 3 trailing line ends leave two empty lines after the last block, and the blanks at
  // the end of some strings are kept as typed.
  return TopicFromFirstLine(
      {
          Block({
              "KRV5H - 4",
              "1:16 =  LSRaw, LSMax, Addr, DelMax, NetMin, Tube:Ch, DrvMinMax, BgdMinMax",
              "17:32 = VDrop, BinCnt, CntTotal, NetMin, Tube:Ch, DrvMinMax, BgdMinMax continuous ",
          }),
          Block({
              "KRV5H - 5",
              "1:16 = LSRaw, flag, count, latch, Addr, ID, HW, SW, VDropRaw, FIR, VoltsMinMax, CyclesMinMax ",
              "17:32 = Beam4X (444/1515) ",
          }),
          Block({
              "KRV5M - 4",
              "1:16 =  LS0, LS1, Lux, Flag, Addr, ID, HW, SW, DelMax, DelMaxS3, DelCh (1-128)",
              "17:32 = ",
          }),
      },
      3);
}

}  // namespace krv::help
