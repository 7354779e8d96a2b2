/*
 * Checks the fault-script parser, which maps each request index to one fault and refuses a line
 * whose index, fault name or both it cannot read.
 */
#include <gtest/gtest.h>

#include "krv-sim/commands.h"

namespace krv::sim {
namespace {

TEST(FaultScript, ReadsOneFaultPerRequestIndex) {
  // Comment lines, a blank line, a trailing comment and a CRLF ending are skipped, leaving three
  // entries.
  const auto script = ParseFaultScript(
      "# reading 1\n"
      "3 bad-checksum\n"
      "\n"
      "7 status-only F5   # a status byte\n"
      "12 drop-mid-reply\r\n");
  ASSERT_TRUE(script);
  ASSERT_EQ(script->size(), 3u);
  EXPECT_EQ(script->at(3).kind, Fault::BadChecksum);
  EXPECT_EQ(script->at(7).kind, Fault::StatusOnly);
  EXPECT_EQ(script->at(7).statusByte, 0xF5);
  EXPECT_EQ(script->at(12).kind, Fault::DropMidReply);
}

TEST(FaultScript, RefusesLinesItCannotRead) {
  for (const char* text : {"x bad-checksum\n", "4\n", "4 melted\n"}) EXPECT_FALSE(ParseFaultScript(text)) << text;
}

}  // namespace
}  // namespace krv::sim
