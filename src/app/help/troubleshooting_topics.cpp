/*
 * Builds the help texts of the Troubleshooting group through Topic, so each starts with an empty
 * line and keeps an empty line between paragraphs. SupportText alone takes an AppVersion and
 * writes its numbers as the last paragraph. The other functions use no outside state and return
 * the same text on every call.
 */
#include "app/help/topic_text.h"
#include "app/help/topics.h"

namespace krv::help {

std::string TroubleshootingText() {
  // There are four paragraphs and 2 trailing line ends, which leave one empty line after the last
  // paragraph.
  return Topic(
      {
          "  Troubleshooting is easiest with the \"Reading Interval\" set to 60 minutes and the \"Display Select\" "
          "set to \"Current Reading\" and \"Status All\". Check that the HOBX9's green light is on and its yellow "
          "light is flashing.",
          "  If the yellow light is off, check that the right \"Serial Port\" is selected in \"Preferences\" (the "
          "selected port's text is black). If necessary, repeat the HOBX9's installation steps, beginning by "
          "unplugging its circular power plug and checking its USB cable connections again.",
          "  If the yellow light is on steadily, unplug the monitor cables from the HOBX9 one at a time until the "
          "light begins to flash. Check that all status boxes are red or green.",
          "  Black status boxes mean either that the HOBX9 is not connected or not selected properly, or that a "
          "monitor cable is defective. To confirm the HOBX9's installation, disconnect all monitor cables from it "
          "and check that the status boxes turn red (\"Current Reading\"). Then reconnect the cables one by one "
          "until the boxes turn black, and replace that last cable.",
      },
      2);
}

std::string GhostCountsText() {
  // The Block holding a paragraph and an empty string ends in one line end. The "\n\n" that Topic
  // then puts before the next block makes three line ends in a row after that paragraph.
  return Topic(
      {
          "  False-positive 'ghost' counts can be produced by any outside light source whose infrared energy is "
          "strong enough to trigger the beam detectors. Even strong fluorescent incubator lighting can do so, and "
          "its light may then have to be diffused with translucent plastic to protect the monitors next to it.",
          "  To detect ghost counts, load the monitors with empty tubes and watch each one for \"Current Data\" "
          "counts of 0. If necessary, move the monitors away from bright lights until no counts are produced. Then "
          "collect data through a whole light cycle and check again for zeros. Check carefully at the light on/off "
          "transitions, above all with older fluorescent bulbs, which may flicker.",
          // The last paragraph stands apart, after two empty lines.
          Block({
              "  When choosing incubator lights, prefer LEDs for their low infrared output; they often directly "
              "replace fluorescent tubes. Avoid incandescent bulbs.",
              "",
          }),
          "  Activity monitors in close contact with one another may interfere and produce ghost counts. A small "
          "gap or a cardboard shield between them is usually enough to remove them; confirm with a run of empty "
          "tubes.",
      },
      2);
}

std::string StatusCodesText() {
  // The table is a Block, so its five lines sit one line end apart with no empty line between
  // them. The columns line up only through the blanks inside each string, and these must be kept
  // when a row is edited. Code 51 is also named in MonitorRangeText.
  return Topic(
      {
          "  Every attempt to read data from an activity monitor yields a numeric status code, as follows: ",
          Block({
              "Code    Color    Status",
              "    1      Green    Good data read",
              "  24      Yellow   Monitor power-on reset",
              "  50      Black     No connection to Power Supply Unit",
              "  51      Red        No monitor response",
          }),
          "  Any code other than 1 means that no data were received from the monitor.",
          "  Black (50) codes mean either that there is no connection to the HOBX9 (check the USB cable and the "
          "green power light) or that the monitor cabling network has a short circuit (unplug to verify).",
          "  Red (51) codes mean that the monitor was not connected to the network (unplug its cable and plug it "
          "in again).",
      },
      1);
}

// The contact lines are placeholders for the distributor's own.
std::string SupportText(const AppVersion& version) {
  const std::string versionLine = "  " + std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
                                  std::to_string(version.bug) + "." + std::to_string(version.nonRelease);
  // The version line is the last block, so the single trailing line end follows it directly.
  return Topic(
      {
          "  Additional support is available from: ",
          Block({
              "  Zentravik Inc USA",
              "  www.example.com",
              "  support@example.com",
          }),
          "  Comments and suggestions are welcome.",
          versionLine,
      },
      1);
}

}  // namespace krv::help
