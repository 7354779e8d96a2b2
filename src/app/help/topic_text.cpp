/*
 * Assembles topic texts from blocks and lines, placing kLineEnd between lines and a pair of line
 * ends between blocks.
 */
#include "app/help/topic_text.h"

namespace krv::help {

namespace {

std::string LineEnds(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kLineEnd;
  return text;
}

}  // namespace

std::string Block(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    // No line end goes before the first line: Block({"a", "b"}) gives "a\nb", and an empty list
    // gives an empty string.
    if (!text.empty()) text += kLineEnd;
    text += line;
  }
  return text;
}

std::string TopicFromFirstLine(std::initializer_list<std::string_view> blocks, int lineEndsAfter) {
  std::string text;
  bool first = true;
  for (std::string_view block : blocks) {
    if (!first) text += LineEnds(2);
    text += block;
    first = false;
  }
  // A count of 0 or less adds nothing.
  return text + LineEnds(lineEndsAfter);
}

std::string Topic(std::initializer_list<std::string_view> blocks, int lineEndsAfter) {
  return std::string(kLineEnd) + TopicFromFirstLine(blocks, lineEndsAfter);
}

}  // namespace krv::help
