/*
 * Checks the serial port list. PortDisplayName turns a listed name into the name shown to the
 * user. SearchPorts fills the port rows, colours each one, and tries to open the port whose shown
 * name matches the stored choice. The opener passed in is how the search reaches a port, so the
 * tests record which indexes it tried and refuse chosen ones to play through failures. The result
 * carries the rows, whether a port opened, and a banner for the user.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "protocol/link/port_list.h"
#include "support/param_name.h"

namespace krv {
namespace {

struct NameCase {
  const char* listed;
  const char* shown;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.listed; }

class PortDisplayNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PortDisplayNameTest, NamesBridgesAndCutsLongNames) {
  EXPECT_EQ(PortDisplayName(GetParam().listed), GetParam().shown);
}

// Names are cut to 24 characters first. Bridge names, matched regardless of case, then share one
// display name, with 1 appended when the number after them is not zero (2, 3 and 7 do this; 0 and
// 0.5 do not).
INSTANTIATE_TEST_SUITE_P(
    Names, PortDisplayNameTest,
    ::testing::Values(NameCase{"SLAB_USBtoUART", "ZentravikHOBX"}, NameCase{"SLAB_USBtoUART2", "ZentravikHOBX1"},
                      NameCase{"SLAB_USBtoUART0", "ZentravikHOBX"}, NameCase{"SLAB_USBtoUART7", "ZentravikHOBX1"},
                      NameCase{"slab_usbtouart3", "ZentravikHOBX1"}, NameCase{"cu.SLAB_USBtoUART", "ZentravikHOBX"},
                      NameCase{"SLAB_USBtoUART0.5", "ZentravikHOBX"}, NameCase{"myslabport", "ZentravikHOBX"},
                      NameCase{"ttyUSB0", "ttyUSB0"},
                      NameCase{"a-very-long-port-name-of-30chr", "a-very-long-port-name-of"},
                      // The cut comes first: the number past 24 characters is not seen.
                      NameCase{"usb-serial-SLAB_USBtoUART5", "ZentravikHOBX"}),
    krv::testing::ParamName());

struct SearchCase {
  const char* name;
  std::vector<std::string> listed;
  std::string commPort;
  std::set<size_t> refused;  // ports that fail to open
  std::vector<PortRow> rows;
  std::vector<size_t> tried;
  bool open;
  const char* banner;
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchPortsTest : public ::testing::TestWithParam<SearchCase> {};

// Colours for an opened port, a port that failed, and every other row.
constexpr int64_t kBlack = kPortOpenColour;
constexpr int64_t kRed = kPortFailedColour;
constexpr int64_t kGrey = kPortOtherColour;

TEST_P(SearchPortsTest, ListsColoursAndOpensTheChosenPort) {
  const SearchCase& c = GetParam();
  std::vector<size_t> tried;
  // The opener records each index it is asked to open and fails those in refused, so tried shows
  // the order of attempts.
  const PortSearch search = SearchPorts(c.listed, c.commPort, [&](size_t i) {
    tried.push_back(i);
    return c.refused.count(i) == 0;
  });
  for (size_t i = 0; i < kPortRows; ++i) {
    // Rows past the expected ones must be empty and grey, so the check covers all kPortRows rows.
    const PortRow expected = i < c.rows.size() ? c.rows[i] : PortRow{"", kGrey};
    EXPECT_EQ(search.rows[i].text, expected.text) << "row " << i;
    EXPECT_EQ(search.rows[i].colour, expected.colour) << "row " << i;
  }
  EXPECT_EQ(tried, c.tried);
  EXPECT_EQ(search.open, c.open);
  EXPECT_EQ(search.banner, c.banner);
}

// Ten names, two more than there are rows, for the overflow case.
const std::vector<std::string> kTenPorts = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"};

// Matching uses the shown name and ignores case. Of two ports with the same shown name, the first
// is tried; if it is refused it turns red, and the next one is tried and turns black once it
// opens. When nothing opens, the chosen name shows red, either on the failed port's row or on a
// row added after the list, and the banner reads Port Unavailable. An empty choice tries nothing
// and asks to Select Port.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchPortsTest,
    ::testing::Values(
        SearchCase{"ChosenBridgeOpens",
                   {"ttyS0", "SLAB_USBtoUART"},
                   "zentravikhobx",
                   {},
                   {{"ttyS0", kGrey}, {"ZentravikHOBX", kBlack}},
                   {1},
                   true,
                   ""},
        SearchCase{"FirstOfTwoNumberedBridgesOpens",
                   {"SLAB_USBtoUART3", "SLAB_USBtoUART7"},
                   "ZentravikHOBX1",
                   {},
                   {{"ZentravikHOBX1", kBlack}, {"ZentravikHOBX1", kGrey}},
                   {0},
                   true,
                   ""},
        SearchCase{"FailedBridgeFallsToTheNextOfTheSameName",
                   {"SLAB_USBtoUART3", "SLAB_USBtoUART7"},
                   "ZentravikHOBX1",
                   {0},
                   {{"ZentravikHOBX1", kRed}, {"ZentravikHOBX1", kBlack}},
                   {0, 1},
                   true,
                   ""},
        SearchCase{"ChosenPortFailsToOpen",
                   {"ttyS0", "SLAB_USBtoUART"},
                   "ZentravikHOBX",
                   {1},
                   {{"ttyS0", kGrey}, {"ZentravikHOBX", kRed}},
                   {1},
                   false,
                   "Port Unavailable"},
        SearchCase{"NoPortsAtAll", {}, "ZentravikHOBX", {}, {{"ZentravikHOBX", kRed}}, {}, false, "Port Unavailable"},
        SearchCase{"ChosenPortNotListed",
                   {"ttyS0", "ttyS1"},
                   "ZentravikHOBX",
                   {},
                   {{"ttyS0", kGrey}, {"ttyS1", kGrey}, {"ZentravikHOBX", kRed}},
                   {},
                   false,
                   "Port Unavailable"},
        // Only eight rows: the ninth port cannot be chosen, its stored name overwrites row 7.
        SearchCase{"NinthOfTenPorts",
                   kTenPorts,
                   "p8",
                   {},
                   {{"p0", kGrey},
                    {"p1", kGrey},
                    {"p2", kGrey},
                    {"p3", kGrey},
                    {"p4", kGrey},
                    {"p5", kGrey},
                    {"p6", kGrey},
                    {"p8", kRed}},
                   {},
                   false,
                   "Port Unavailable"},
        SearchCase{"NoPortChosen", {"ttyS0"}, "", {}, {{"ttyS0", kGrey}}, {}, false, "Select Port"},
        SearchCase{"LongNameMatchesOnlyItsCut",
                   {"a-very-long-port-name-of-30chr"},
                   "a-very-long-port-name-of",
                   {},
                   {{"a-very-long-port-name-of", kBlack}},
                   {0},
                   true,
                   ""}),
    krv::testing::ParamName());

}  // namespace
}  // namespace krv
