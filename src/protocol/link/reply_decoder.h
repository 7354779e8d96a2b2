#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/link/decoded_reply.h"

namespace krv::link {

// Bytes of an enhanced reply looked at; a full set of sixteen blocks takes 1962.
inline constexpr size_t kBlockBufferSize = 2048;

// The reply is of the new status-byte format (light sensor bits, typed blocks).
bool IsNewFormat(uint8_t statusByte, size_t payloadLength);

// The status code of a single-byte reply: 23..38 for 0xF0..0xFF, else 39.
int64_t StatusOnlyCode(uint8_t statusByte);

// The status of a good reply: light sensor on or off when the new format says so.
int64_t GoodStatus(uint8_t statusByte, size_t payloadLength);

// Decodes a validated reply's payload (status byte first) from the unit whose
// data row is `row`: the status code, the typed-data flag and the arrays the
// reply fills.
DecodedReply DecodeReply(int64_t unit, int64_t row, std::string_view payload);

// The outcome of an exchange that failed on the link or in the frame check.
DecodedReply FailedReply(int64_t unit, int64_t row, int64_t status);

}  // namespace krv::link
