#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace krv::help {

// The platform's line end, the same throughout every topic text.
inline constexpr std::string_view kLineEnd = "\n";

// Lines that follow each other with one line end and no empty line between
// them: a list or a table.
std::string Block(std::initializer_list<std::string_view> lines);

// The form every topic text shares: one line end (the text area's empty first
// line), the blocks with one empty line between them, and `lineEndsAfter` line
// ends after the last block. A prose paragraph is one block of one line.
std::string Topic(std::initializer_list<std::string_view> blocks, int lineEndsAfter);

// The same form without the empty first line.
std::string TopicFromFirstLine(std::initializer_list<std::string_view> blocks, int lineEndsAfter);

}  // namespace krv::help
