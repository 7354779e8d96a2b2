/*
 * Checks the bytes that come back for a request, first the echo and then the reply frame's start,
 * address and checksum, and writes both directions as decimal trace lines.
 */
#include "protocol/link/reply_frame.h"

#include "protocol/link/addresses.h"
#include "protocol/link/frames.h"
#include "protocol/link/status_codes.h"

namespace krv::link {

std::string DecimalLine(std::string_view label, std::string_view bytes) {
  std::string line(label);
  for (const char byte : bytes) line += std::to_string(static_cast<uint8_t>(byte)) + " ";
  return line + "\r\n";
}

bool EchoCheck(std::string_view received, std::string_view sent) { return received.starts_with(sent); }

int64_t ValidateReplyFrame(std::string_view reply, uint8_t startByte, int64_t unit) {
  if (reply.size() < 2) return StatusNoResponse;
  if (static_cast<uint8_t>(reply[0]) != startByte) return StatusBadStart;
  // A reply's address byte is the unit's address plus 128: unit 5 answers with 133.
  if (static_cast<uint8_t>(reply[1]) != unit + 128) return StatusBadAddress;
  if (reply.size() == 2) return StatusBadChecksum;
  if (static_cast<uint8_t>(reply.back()) != FrameChecksum(reply.substr(0, reply.size() - 1))) return StatusBadChecksum;
  return 0;
}

bool AnswerIsDecoded(std::string_view request, int64_t monitorRead) {
  // The address is the byte after the start byte; a request of one byte or less counts as address
  // 0.
  const int64_t address = request.size() > 1 ? static_cast<uint8_t>(request[1]) : 0;
  if (address == kBroadcastAddress) return false;
  return !(address == kLightControllerAddress && monitorRead != kLightControllerAddress);
}

// Meant for frames that passed validation: a five-byte frame yields its two middle bytes, status
// byte first.
std::string_view ReplyPayload(std::string_view reply) { return reply.substr(2, reply.size() - 3); }

std::string TrafficLines(std::string_view sent, std::string_view received) {
  return DecimalLine("Xmt: ", sent) + DecimalLine("Rcv: ", received);
}

}  // namespace krv::link
