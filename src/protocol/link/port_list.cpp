/*
 * Builds the port chooser. Listed names become display names and fill the first eight rows, and
 * the stored port name picks the row to open through the caller's callback. The result carries row
 * colours and a banner.
 */
#include "protocol/link/port_list.h"

#include <algorithm>
#include <cctype>

#include "protocol/time/text_compare.h"

namespace krv {

namespace {

constexpr size_t kNameLength = 24;
constexpr std::string_view kBridgeName = "SLAB_USBtoUART";

// Whether the text begins with a number other than 0 (blanks and a sign may lead;
// a fraction does not count).
bool BeginsWithNonZeroNumber(std::string_view text) {
  // Only the leading digits are read, so " 007" and "-3x" count while "000" and "0.5" do not.
  size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return false;
  if (text[i] == '-' || text[i] == '+') ++i;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (text[i] != '0') return true;
  }
  return false;
}

}  // namespace

std::string PortDisplayName(std::string_view listedName) {
  std::string name(listedName.substr(0, kNameLength));
  if (FindIgnoringCase(name, "SLAB") == std::string::npos) return name;
  const size_t bridge = FindIgnoringCase(name, kBridgeName);
  // Only the first occurrence of the bridge name is erased, and only after the cut, so "cu." plus
  // the bridge name plus "2" leaves "cu.2", which does not begin with a number.
  if (bridge != std::string::npos) name.erase(bridge, kBridgeName.size());
  return BeginsWithNonZeroNumber(name) ? "ZentravikHOBX1" : "ZentravikHOBX";
}

PortSearch SearchPorts(const std::vector<std::string>& listed, const std::string& commPort,
                       const std::function<bool(size_t)>& open) {
  PortSearch search;
  bool found = false;
  for (size_t i = 0; i < kPortRows; ++i) {
    PortRow& row = search.rows[i];
    if (i >= listed.size()) continue;
    row.text = PortDisplayName(listed[i]);
    if (!search.open && EqualsIgnoringCase(row.text, commPort)) {
      // A row whose open fails turns red, and a later row of the same name is still tried.
      search.open = open(i);
      row.colour = search.open ? kPortOpenColour : kPortFailedColour;
      found = true;
    }
  }
  if (!commPort.empty() && !found) {
    // found is set by any matching row, opened or not. A name that matches no shown row goes right
    // after the listed ports, or over row 7 when eight or more are listed.
    search.rows[std::min(listed.size(), kPortRows - 1)] = {commPort, kPortFailedColour};
  }
  if (!search.open) search.banner = commPort.empty() ? "Select Port" : "Port Unavailable";
  return search;
}

}  // namespace krv
