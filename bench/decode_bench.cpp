/*
 * Times the reply decoder on two payloads, each decoded for unit 2 into row 130: one with a status
 * byte, an unused byte and sixteen typed blocks, and one with a zero first byte followed by 64
 * equal bytes. Each payload is built outside the timed loop, and DoNotOptimize on the first count
 * keeps the decode from being dropped.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "protocol/link/reply_decoder.h"

namespace {

// Status byte, unused byte, then every typed block in order with a busy body.
std::string FullEnhancedPayload() {
  const std::pair<int, size_t> blocks[] = {{0, 64},  {1, 64},  {2, 64},   {3, 64},   {4, 96},   {5, 96},
                                           {6, 96},  {7, 32},  {8, 8},    {9, 64},   {10, 16},  {11, 128},
                                           {12, 480}, {13, 256}, {14, 256}, {160, 160}};
  std::string payload{'\xB2', '\0'};
  for (const auto& [type, size] : blocks) {
    payload.push_back(static_cast<char>(type));
    // Body byte i of block t is (i * 37 + t) mod 256, so byte 1 of block 4 is 41.
    for (size_t i = 0; i < size; ++i) payload.push_back(static_cast<char>((i * 37 + type) % 256));
  }
  return payload;
}

void BM_DecodeFullEnhancedReply(benchmark::State& bench) {
  const std::string payload = FullEnhancedPayload();
  for (auto _ : bench) {
    const krv::DecodedReply reply = krv::link::DecodeReply(2, 130, payload);
    benchmark::DoNotOptimize(reply.DataCounts[0]);
  }
}
BENCHMARK(BM_DecodeFullEnhancedReply);

void BM_DecodeCountsReply(benchmark::State& bench) {
  std::string payload(65, '\x12');
  payload[0] = 0;
  for (auto _ : bench) {
    const krv::DecodedReply reply = krv::link::DecodeReply(2, 130, payload);
    benchmark::DoNotOptimize(reply.DataCounts[0]);
  }
}
BENCHMARK(BM_DecodeCountsReply);

}  // namespace
