#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace krv::link {

// The interface unit echoed the request: the received bytes begin with it.
bool EchoCheck(std::string_view received, std::string_view sent);

// Checks the bytes after the echo as the reply frame of unit `unit`. Gives 0
// when the frame is good, else the failure status (51, 52, 53 or 55). A frame of
// two bytes has no checksum byte and fails as a bad checksum.
int64_t ValidateReplyFrame(std::string_view reply, uint8_t startByte, int64_t unit);

// Broadcasts, and light frames sent while a monitor is being read
// (`monitorRead`), draw no decoded answer.
bool AnswerIsDecoded(std::string_view request, int64_t monitorRead);

// The payload of a good reply frame: all but start, address and checksum.
std::string_view ReplyPayload(std::string_view reply);

// A trace line: the label, every byte as a decimal number followed by a blank, CR LF.
std::string DecimalLine(std::string_view label, std::string_view bytes);

// The trace of one exchange: "Xmt: " and "Rcv: " lines of decimal bytes.
std::string TrafficLines(std::string_view sent, std::string_view received);

}  // namespace krv::link
