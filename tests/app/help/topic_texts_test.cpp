/*
 * Tests the wording and layout of each help topic text. ShapeOf splits a text into leading line
 * ends, blocks of non-empty lines, the number of empty lines between blocks, and trailing line
 * ends; most tests then compare these shapes or particular block lines with fixed values. One
 * table gives every topic's expected shape and whether all its lines are prose paragraphs, and
 * further tests check key terms, trailing blanks on paragraph lines, and the exact tables, lists
 * and version line of single topics.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/help/topics.h"

namespace krv::help {
namespace {

// A topic text as the text area shows it: line ends before the first line,
// blocks of lines, the empty lines between blocks, line ends after the last.
struct Shape {
  // Count of '\n' characters before the first other character.
  int leadingLineEnds = 0;
  // Each block holds consecutive non-empty lines without their line ends; a line of blanks counts
  // as non-empty.
  std::vector<std::vector<std::string>> blocks;
  // One entry per pair of neighbouring blocks: the number of empty lines between them, one fewer
  // than the line ends in that run.
  std::vector<int> gaps;
  // Count of '\n' characters after the last other character.
  int trailingLineEnds = 0;

  std::vector<size_t> BlockSizes() const {
    std::vector<size_t> sizes;
    for (const auto& block : blocks) sizes.push_back(block.size());
    return sizes;
  }
};

// Example: "\nA\nB\n\nC\n\n" has first 1 and last 6, so leading 1 and trailing 9 - 1 - 6 = 2;
// lines A and B form one block, the empty line raises empty to 1, and C then records gap 1 and
// opens a second block.
Shape ShapeOf(const std::string& text) {
  Shape shape;
  const size_t first = text.find_first_not_of('\n');
  const size_t last = text.find_last_not_of('\n');
  // A text that is empty or only line ends keeps the default shape: zero counts and no blocks.
  if (first == std::string::npos) return shape;
  shape.leadingLineEnds = static_cast<int>(first);
  shape.trailingLineEnds = static_cast<int>(text.size() - 1 - last);
  int empty = 0;
  size_t at = first;
  while (at <= last) {
    // The last line has no '\n' inside the scanned range, so its end is capped at last + 1 whether
    // find gives that position or npos.
    const size_t end = std::min(text.find('\n', at), last + 1);
    const std::string line = text.substr(at, end - at);
    if (line.empty()) {
      ++empty;
    } else {
      // A new block starts on the first line, or on any non-empty line that follows at least one
      // empty line; only blocks after the first record a gap.
      if (shape.blocks.empty() || empty > 0) {
        if (!shape.blocks.empty()) shape.gaps.push_back(empty);
        shape.blocks.emplace_back();
      }
      shape.blocks.back().push_back(line);
      empty = 0;
    }
    at = end + 1;
  }
  return shape;
}

// Flattens the blocks in order, dropping the gaps; it never yields an empty line.
std::vector<std::string> AllLines(const Shape& shape) {
  std::vector<std::string> lines;
  for (const auto& block : shape.blocks) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

const AppVersion kVersion{2, 0, 15, 3};

// One topic's expected shape; leading and trailing count line ends, and blockSizes gives the lines
// in each block.
struct TopicCase {
  const char* name;
  std::string text;
  int leading;
  std::vector<size_t> blockSizes;
  int trailing;
  // Every line is a prose paragraph: two blanks, then the words.
  bool prose = true;
  // When given, gaps replaces the default of one empty line between every two neighbouring blocks.
  std::vector<int> gaps = {};  // empty: one empty line between every two blocks
};

// Topics with lists, tables or code lines set prose to false; GhostCounts alone has two empty
// lines before its last block, and the two Levels topics alone start with no line end.
std::vector<TopicCase> AllTopics() {
  return {
      {"Installation", InstallationText(), 1, {1, 1, 1, 1}, 2, false},
      {"Computer", ComputerText(), 1, {4, 1, 1, 1, 1}, 2, false},
      {"PowerSupplyUnit", PowerSupplyUnitText(), 1, {1, 1, 1, 1}, 2},
      {"ActivityMonitors", ActivityMonitorsText(), 1, {1, 1, 1, 1, 1}, 2},
      {"MultipleSystems", MultipleSystemsText(), 1, {1, 1, 1, 1}, 2},
      {"Preferences", PreferencesText(), 1, {1, 1, 1}, 2},
      {"MonitorRange", MonitorRangeText(), 1, {1, 1, 1}, 1},
      {"ReadingInterval", ReadingIntervalText(), 1, {1, 1, 1, 1}, 1},
      {"SerialPort", SerialPortText(), 1, {1, 1}, 1},
      {"KRV5Acquire", KRV5AcquireText(), 1, {1, 1, 1, 1, 1, 1, 1, 1}, 1},
      {"KRV5Save", KRV5SaveText(), 1, {1, 1, 1, 1, 1, 1, 1}, 2},
      {"DataCollection", DataCollectionText(), 1, {1, 1}, 2},
      {"FileManagement", FileManagementText(), 1, {1, 1}, 2},
      {"DataAnalysis", DataAnalysisText(), 1, {1, 1, 1}, 2},
      {"FileFormat", FileFormatText(), 1, {1, 11, 17, 1, 3}, 1, false},
      {"MonitorNotes", MonitorNotesText(), 1, {1, 1}, 2},
      {"KRV2KYFZOV", KRV2KYFZOVText(), 1, {1, 1, 5, 1}, 2},
      {"KRV5", KRV5Text(), 1, {1, 1, 1, 1}, 2},
      {"HyCo", HyCoText(), 1, {1, 21}, 3, false},
      {"QB4", QB4Text(), 1, {1, 1, 1}, 2},
      {"Troubleshooting", TroubleshootingText(), 1, {1, 1, 1, 1}, 2},
      {"GhostCounts", GhostCountsText(), 1, {1, 1, 1, 1}, 2, true, {1, 1, 2}},
      {"StatusCodes", StatusCodesText(), 1, {1, 5, 1, 1, 1}, 1, false},
      {"Support", SupportText(kVersion), 1, {1, 3, 1, 1}, 1},
      {"Levels", LevelsText(), 0, {4, 5, 8, 1, 2, 1}, 1, false},
      {"Levels45", Levels45Text(), 0, {3, 3, 3}, 3, false},
  };
}

TEST(TopicTexts, EachHasItsLineEndsBlocksAndGaps) {
  for (const TopicCase& c : AllTopics()) {
    SCOPED_TRACE(c.name);
    const Shape shape = ShapeOf(c.text);
    EXPECT_EQ(shape.leadingLineEnds, c.leading);
    EXPECT_EQ(shape.BlockSizes(), c.blockSizes);
    EXPECT_EQ(shape.trailingLineEnds, c.trailing);
    // Default gaps hold one 1 per pair of neighbouring blocks, so four blocks expect {1, 1, 1}.
    const std::vector<int> gaps = c.gaps.empty() ? std::vector<int>(c.blockSizes.size() - 1, 1) : c.gaps;
    EXPECT_EQ(shape.gaps, gaps);
    // Line ends must be bare '\n'; a tab or carriage return would also break the blank counts
    // checked below.
    EXPECT_EQ(c.text.find_first_of("\t\r"), std::string::npos);
    if (!c.prose) continue;
    for (const std::string& line : AllLines(shape)) {
      // A prose line starts with exactly two blanks: a third blank or a single blank fails.
      EXPECT_TRUE(line.starts_with("  ") && line[2] != ' ') << line;
    }
  }
}

// Plain substring checks, so quotes, brackets and leading blanks inside a term must appear exactly
// as written.
TEST(TopicTexts, SayTheirFixedTerms) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {InstallationText(), {"Zentravik", "Windows", "Macintosh", "HOBX9", "(AC)"}},
      {ComputerText(), {"USB", "Windows 10 or 11", "32-bit", "64-bit", "macOS 10.14", "Apple Silicon", "Mini-PC",
                        "libs", "Applications folder", "Read Me"}},
      {PowerSupplyUnitText(), {"\"Preferences\"", "\"Serial Port\"", "RW9-1", "green", "grey to black",
                               "\"Current Data\"", "yellow"}},
      {ActivityMonitorsText(), {"\"Monitor Range\"", "\"Reading Interval\"", "5-way", "\"Status All\"",
                                "\"Latest Reading\"", "50 KRV2", "30 ZOV", "20 KRV5H", "24"}},
      {MultipleSystemsText(), {"\"Serial Port\"", "\"Current Data\"", "libs"}},
      {PreferencesText(), {"\"Serial Port\"", "\"Monitor Range\"", "\"Reading Interval\"",
                           "\"Eclosion Monitor Tap Count\"", "\"KRV5 Data Select\"", "\"Acquire\"", "\"Save\""}},
      {MonitorRangeText(), {"\"Monitor Range\"", "\"#1\"", "\"1 to 1\"", "\"10-19\"", "\"10 to 19\"", "51"}},
      {ReadingIntervalText(), {"0, 10, 20, 30, 40 and 50", "6 x 24 = 144", "1 second", "\"Preferences\""}},
      {SerialPortText(), {"\"Serial Port\"", "HOBX9", "\"Zentravik HOBX\"", "\"COMnn\""}},
      {KRV5AcquireText(), {"\"ACQUIRE\"", "Ct", "  MOVES", "  COUNTS", "  DWELL", "(0-100)", "  LATENCY",
                           "250 milliseconds", "255", "  POSITION", "1-4 or 1-15", "  REST", "  UPLINK DELAY"}},
      {KRV5SaveText(), {"\"SAVE\"", "\"Monitor file\"", "KRV2/ZOV/KYF", "  TOTAL", "  HALF", "Latency Half",
                        "1 and 15", "  QUAD", "Latency Quad", "1, 5, 11 and 15", "  BEAM", "16 rows", "32 entries",
                        "Column 8", "\"File Format\"", "MT", "M1", "C12", "D4", "MBOE", "Tabulor"}},
      {DataCollectionText(), {"\"KRVSystem3Data\"", "\"KRVSystem3\"", "\"MonitorNN.txt\"", "42 tab-delimited"}},
      {FileManagementText(), {"\"MonitorNN.txt\""}},
      {DataAnalysisText(), {"Tabulor"}},
      {MonitorNotesText(), {"35C", "MonitorNN.txt", "ghost"}},
      {KRV2KYFZOVText(), {"ZOV-3", "N-1", "N+1", "KYF", "MonitorNN.txt", "11-42", "Ct."}},
      {KRV5Text(), {"4 or 15", "32 tubes", "\"KRV5 Acquire\"", "\"Save\"", "5mm-diameter"}},
      {QB4Text(), {"Lights panel", "1-4", "(+)", "(x)", "\"On Time\"", "(DAY HH:MM:SS)", "\"Duration\"",
                   "(HH:MM:SS:TENTH)", "\"Repeat Period\"", "Rn", "Ru", "sigma", "\"Reading Interval\""}},
      {TroubleshootingText(), {"\"Reading Interval\"", "60 minutes", "\"Display Select\"", "\"Current Reading\"",
                               "\"Status All\"", "\"Serial Port\"", "\"Preferences\""}},
      {GhostCountsText(), {"'ghost'", "\"Current Data\"", "LEDs", "cardboard"}},
  };
  for (const auto& [text, terms] : cases) {
    for (const std::string& term : terms) EXPECT_NE(text.find(term), std::string::npos) << term;
  }
}

// Lines of prose in the installation and monitor-note topics end with a blank,
// apart from these; the lists and the table have none.
TEST(TopicTexts, ParagraphLinesEndWithABlankWhereTheirTopicsWantIt) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {InstallationText(), {}},
      {ComputerText(), {" - macOS 10.14"}},
      {PowerSupplyUnitText(), {}},
      {ActivityMonitorsText(), {"  Each long cable"}},
      {MultipleSystemsText(), {}},
      {MonitorNotesText(), {}},
      {KRV2KYFZOVText(), {"  Channel 1", "  Channel 2", "  Channel 3", "  Channels 4-32", "  The 32 count"}},
      {KRV5Text(), {}},
      {HyCoText(), std::vector<std::string>(21, "")},
      {QB4Text(), {}},
  };
  // Lines lacking a trailing blank are gathered in text order and each must start with the listed
  // prefix at the same index; an empty list means every line ends with a blank.
  for (const auto& [text, withoutBlank] : cases) {
    std::vector<std::string> found;
    for (const std::string& line : AllLines(ShapeOf(text))) {
      if (line.back() != ' ') found.push_back(line);
    }
    // The counts must match before the prefixes are indexed; the 21 empty prefixes for HyCo match
    // any line, so there only the count is checked: all lines but one lack the blank.
    ASSERT_EQ(found.size(), withoutBlank.size()) << text;
    for (size_t i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i].starts_with(withoutBlank[i])) << found[i];
  }
}

// Installation steps use a single blank before "1. ", "2. " and "3. ", unlike the two-blank prose
// opening the first block.
TEST(TopicTexts, InstallationStepsAndComputerListCarryTheirMarks) {
  const Shape installation = ShapeOf(InstallationText());
  EXPECT_TRUE(installation.blocks[0][0].starts_with("  Installing"));
  for (int step = 1; step <= 3; ++step) {
    EXPECT_TRUE(installation.blocks[static_cast<size_t>(step)][0].starts_with(" " + std::to_string(step) + ". "));
  }
  // The requirements block is a prose line, two " - " list items, then a prose line again.
  const std::vector<std::string> requirements = ShapeOf(ComputerText()).blocks[0];
  EXPECT_TRUE(requirements[0].starts_with("  "));
  EXPECT_TRUE(requirements[1].starts_with(" - Windows 10 or 11"));
  EXPECT_TRUE(requirements[2].starts_with(" - macOS"));
  EXPECT_TRUE(requirements[2].ends_with("processors."));
  EXPECT_TRUE(requirements[3].starts_with("  ") && requirements[3][2] != ' ');
}

// The text must start and end with these exact pieces; what lies between is the single sentence on
// the beam data types.
TEST(FileFormatTopic, IsTheFixedTextWithItsOwnSentenceOnTheBeamRows) {
  const std::string before =
      "\n"
      "   MonitorNN.txt data files are tab-delimited text files, organized into 42 columns per row: \n"
      "\n"
      "  1  Index  (Incremented with each reading, 1 at program launch)\n"
      "  2  Date  (DD MMM YY)\n"
      "  3  Time  (HH:MM:SS)\n"
      "  4  Monitor status  (1 = valid data, 51 = no data received)\n"
      "  5  Extras  (Number of extra readings consolidated by Tabulor)\n"
      "  6  Monitor number  (1-120)\n"
      "  7  Tube number  (1-32, 0 if monitor row)\n"
      "  8  Data type  (MT, M12, M3, MBOE, CT, D3, L34, Pn, Rt, etc)\n"
      "  9  unused\n"
      "  10  Light sensor  (1 = On, 0 = Off, not present in all units) \n"
      "  11-42  Data columns \n"
      "\n"
      "Data types: \n"
      "  MT  Moves Total\n"
      "  M##  Moves Half 12, 34\n"
      "  M#  Moves Quad 1, 2, 3, 4\n"
      "  MBOE  Moves Beam Odd Even\n"
      "  CT  Counts Total\n"
      "  C##  Counts Half 12, 34\n"
      "  C#  Counts Quad 1, 2, 3, 4\n"
      "  CBOE  Counts Beam Odd Even\n"
      "  D##  Dwell Half 12, 34\n"
      "  D#  Dwell Quad 1, 2, 3, 4\n"
      "  L##  Latency Half 12, 34\n"
      "  L#  Latency Quad 1, 2, 3, 4\n"
      "  LBOE  Latency Beam Odd Even\n"
      "  Pn  Position\n"
      "  Rt  Rest\n"
      "  Ct  Counts (KRV2/ZOV/KYF)\n"
      "\n";
  const std::string after =
      "\n"
      "\n"
      "  TOTAL consolidates all beams.\n"
      "  HALF 12, 34 consolidates left-side beams and right-side beams separately.\n"
      "  QUAD 1, 2, 3, 4 consolidates beams into adjacent tube quadrants, left, middle left, middle right, right.\n";
  const std::string text = FileFormatText();
  ASSERT_TRUE(text.starts_with(before));
  ASSERT_TRUE(text.ends_with(after));
  // The middle length is the whole size minus both fixed pieces; the after piece opens with
  // "\n\n", so the sentence carries no line end of its own.
  const std::string sentence = text.substr(before.size(), text.size() - before.size() - after.size());
  EXPECT_TRUE(sentence.starts_with("  ") && sentence[2] != ' ');
  EXPECT_TRUE(sentence.ends_with("(11-26 = odd tube, 27-42 = next even tube.)"));
  for (const char* fact : {"MBOE", "CBOE", "LBOE", "11", "26", "27", "42", "odd", "even"}) {
    EXPECT_NE(sentence.find(fact), std::string::npos) << fact;
  }
}

// Builds the given number of blanks followed by the text, so table columns can be set out as exact
// counts.
std::string Piece(int blanks, const std::string& text) { return std::string(static_cast<size_t>(blanks), ' ') + text; }

// Each row is lead blanks, the code, gap1 blanks, the colour, gap2 blanks and the meaning, so {4,
// "1", 6, "Green", 4, ...} expects four blanks, "1", six blanks, "Green", four blanks, then the
// meaning.
TEST(StatusCodesTopic, TableLinesAreFixedToTheBlank) {
  struct Row {
    int lead;
    const char* code;
    int gap1;
    const char* colour;
    int gap2;
    const char* meaning;
  };
  const Row rows[] = {
      {0, "Code", 4, "Color", 4, "Status"},
      {4, "1", 6, "Green", 4, "Good data read"},
      {2, "24", 6, "Yellow", 3, "Monitor power-on reset"},
      {2, "50", 6, "Black", 5, "No connection to Power Supply Unit"},
      {2, "51", 6, "Red", 8, "No monitor response"},
  };
  std::vector<std::string> expected;
  for (const Row& r : rows) expected.push_back(Piece(r.lead, r.code) + Piece(r.gap1, r.colour) + Piece(r.gap2, r.meaning));
  const Shape shape = ShapeOf(StatusCodesText());
  // Block 1 is the five-line table, matching the {1, 5, 1, 1, 1} shape in AllTopics.
  EXPECT_EQ(shape.blocks[1], expected);
  EXPECT_TRUE(shape.blocks[0][0].ends_with(": "));
  EXPECT_NE(shape.blocks[3][0].find("(50)"), std::string::npos);
  EXPECT_NE(shape.blocks[4][0].find("(51)"), std::string::npos);
}

TEST(SupportTopic, ShowsTheContactBlockAndTheRunningVersion) {
  const Shape shape = ShapeOf(SupportText(kVersion));
  EXPECT_EQ(shape.blocks[0][0], "  Additional support is available from: ");
  EXPECT_EQ(shape.blocks[1][0], "  Zentravik Inc USA");
  for (const std::string& line : shape.blocks[1]) EXPECT_TRUE(line.starts_with("  ")) << line;
  EXPECT_EQ(shape.blocks[2][0], "  Comments and suggestions are welcome.");
  EXPECT_EQ(shape.blocks[3][0], "  2.0.15.3");
  // With another version the text ends with one empty line, the version line and a single line
  // end, and the numbers are written without padding.
  EXPECT_TRUE(SupportText({3, 12, 0, 107}).ends_with("\n\n  3.12.0.107\n"));
}

TEST(LevelsTopics, CodeLinesAndChannelMapsAreFixed) {
  const Shape levels = ShapeOf(LevelsText());
  const std::vector<std::vector<std::string>> codes = {
      {"1  Active (Enhanced Counts, Quad or Total)", "2  Bgnd (Enhanced Counts, Quad or Total)",
       "3  Net (Enhanced Counts, Quad or Total)", "4  Misc - see Levels 4/5"},
      {"11  Bank / SubBank 1", "12  Bank / SubBank 2", "13  Bank / SubBank 3", "14  Bank / SubBank 4",
       "15  SubBank Enable"},
      {"16  Dump Net/Fast/Slow", "17  Dump Net/Actv/Bgnd", "18  Dump Net/Actv/Cpl", "19  Dump Net/Prev/Next",
       "20  Dump Posn N, N+1, N+2", "21  Dump 800hz accel A", "22  Dump 800hz accel B", "23  Dump 800hz accel C"},
      {"32  Reset DelMax - 4 next (All monitors)"},
  };
  // The first four of the six blocks are code lines compared whole; block 4 holds the two dump
  // lines and block 5 the platform note.
  for (size_t block = 0; block < codes.size(); ++block) EXPECT_EQ(levels.blocks[block], codes[block]);
  const std::vector<std::string>& dump = levels.blocks[4];
  EXPECT_TRUE(dump[0].starts_with("HS Dump:"));
  for (const char* step : {"Levels", "bank", "sub-bank enable", "sub-bank", "dump type", "Counts", "1 to 32", "Dump"}) {
    EXPECT_NE(dump[0].find(step), std::string::npos) << step;
  }
  EXPECT_NE(dump[1].find("Bank:SubBank:Channel (0:511)"), std::string::npos);
  // Unlike the prose topics, the second dump line starts with no blank.
  EXPECT_TRUE(dump[1][0] != ' ');
  EXPECT_TRUE(levels.blocks[5][0].starts_with("  On Windows"));

  // Compared whole, including the blank that ends several lines and the three line ends at the
  // end.
  EXPECT_EQ(Levels45Text(),
            "KRV5H - 4\n"
            "1:16 =  LSRaw, LSMax, Addr, DelMax, NetMin, Tube:Ch, DrvMinMax, BgdMinMax\n"
            "17:32 = VDrop, BinCnt, CntTotal, NetMin, Tube:Ch, DrvMinMax, BgdMinMax continuous \n"
            "\n"
            "KRV5H - 5\n"
            "1:16 = LSRaw, flag, count, latch, Addr, ID, HW, SW, VDropRaw, FIR, VoltsMinMax, CyclesMinMax \n"
            "17:32 = Beam4X (444/1515) \n"
            "\n"
            "KRV5M - 4\n"
            "1:16 =  LS0, LS1, Lux, Flag, Addr, ID, HW, SW, DelMax, DelMaxS3, DelCh (1-128)\n"
            "17:32 = \n"
            "\n"
            "\n");
}

TEST(DeviceTopics, ChannelListsAreFixed) {
  // Block 2's first line is taken from the text itself, so only the four channel lines are fixed
  // exactly here, with the first line's ending checked next.
  EXPECT_EQ(ShapeOf(KRV2KYFZOVText()).blocks[2],
            (std::vector<std::string>{ShapeOf(KRV2KYFZOVText()).blocks[2][0], "  Channel 1  rear board",
                                      "  Channel 2  middle board", "  Channel 3  front board", "  Channels 4-32 = 0"}));
  EXPECT_TRUE(ShapeOf(KRV2KYFZOVText()).blocks[2][0].ends_with("as follows: "));
  const Shape hyco = ShapeOf(HyCoText());
  EXPECT_TRUE(hyco.blocks[0][0].ends_with("as follows: "));
  // Numbers below 10 are padded to width 2 with a blank, and " ..." is its own line between 19 and
  // 32.
  EXPECT_EQ(hyco.blocks[1], (std::vector<std::string>{
                                " 1  0", " 2  Lnow  current light level (lux)", " 3  Lmin  minimum over the current bin",
                                " 4  Lavg  average", " 5  Lmax  maximum", " 6  0", " 7  Tnow  current temperature (degC x 10)",
                                " 8  Tmin  minimum over the current bin", " 9  Tavg  average", "10  Tmax  maximum", "11  0",
                                "12  Hnow  current relative humidity (percent)", "13  Hmin  minimum over the current bin",
                                "14  Havg  average", "15  Hmax  maximum", "16  0", "17  minutes 1:2, average light level",
                                "18  minutes 3:4", "19  minutes 5:6", " ...", "32  minutes 31:32"}));
}

}  // namespace
}  // namespace krv::help
