#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/help/topics.h"

namespace krv::help {

// The rows of the topic list, in order: five groups, each a heading row and
// its rows indented by two blanks, an empty row between groups; in test mode
// two more rows after the last group; always an empty last row.
std::vector<std::string> TopicRows(bool testMode);

// The text of the topic a clicked row names: the row without its leading
// blanks, matched to a topic label ignoring case. Empty when the row names
// none (an empty row).
std::string TopicTextOfRow(std::string_view row, const AppVersion& version);

}  // namespace krv::help
