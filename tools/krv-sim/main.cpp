// krv-sim: the simulated interface unit with its bus, on a pseudo-terminal.
//
//   krv-sim [--link PATH] [--fast] [--seed N] [--reply-delay-ms N]
//           [--plain RANGE] [--new-format RANGE] [--light-on RANGE] [--typed RANGE]
//           [--environment RANGE] [--eclosion RANGE] [--light-controller]
//           [--script FILE] [--record FILE]
//
// RANGE is "5" or "1-10". Prints the terminal's path, then takes commands on
// standard input: "fault ADDRESS NAME [COUNT]", "unplug", "replug", "quit".
// --record writes a line to FILE for every request frame it takes, once
// handled: the frame's bytes in hex, a tab, and the light controller's outlets
// 1 to 6 after it, 1 for on and 0 for off.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "krv-sim/commands.h"
#include "krv-sim/interface_unit.h"
#include "krv-sim/pty_link.h"

namespace {

using namespace krv::sim;

bool ParseRange(const std::string& text, int& first, int& last) {
  const size_t dash = text.find('-');
  try {
    first = std::stoi(text.substr(0, dash));
    last = dash == std::string::npos ? first : std::stoi(text.substr(dash + 1));
  } catch (const std::exception&) {
    return false;
  }
  return first >= 1 && last >= first && last <= 125;
}

int Usage() {
  std::cerr << "usage: krv-sim [--link PATH] [--fast] [--seed N] [--reply-delay-ms N] [--plain RANGE]\n"
               "               [--new-format RANGE] [--light-on RANGE] [--typed RANGE] [--environment RANGE]\n"
               "               [--eclosion RANGE] [--light-controller] [--script FILE] [--record FILE]\n";
  return 2;
}

// Gives false when standard input ends without "quit".
bool Serve(InterfaceUnit& bus) {
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "quit") return true;
    if (command == "unplug") bus.Unplug();
    if (command == "replug") bus.Replug();
    if (command == "fault") {
      int address = 0, count = 1;
      std::string name;
      words >> address >> name >> count;
      const auto fault = FaultNamed(name);
      if (fault) {
        bus.InjectFault(address, {*fault}, count);
      } else {
        std::cerr << "unknown fault: " << name << "\n";
      }
    }
  }
  return false;
}

// One line of the record; flushed, so that a reader sees every frame handled.
void RecordFrame(std::ofstream& record, const std::string& frame, int64_t lightOnBits) {
  std::string line;
  char hex[4];
  for (const char byte : frame) {
    std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(byte));
    line += hex;
  }
  line.back() = '\t';
  for (int outlet = 0; outlet < 6; ++outlet) line += (lightOnBits >> outlet & 1) != 0 ? '1' : '0';
  record << line << std::endl;
}

}  // namespace

int main(int argc, char** argv) try {
  // Without commands on standard input the simulator runs until interrupted.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::optional<std::filesystem::path> link;
  Pacing pacing{.fast = false};
  uint64_t seed = 1;
  std::vector<std::pair<std::string, std::string>> unitArgs;
  std::optional<std::map<int64_t, FaultSpec>> script;
  std::optional<std::ofstream> record;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--fast") {
      pacing.fast = true;
    } else if (arg == "--light-controller") {
      unitArgs.push_back({arg, "125"});
    } else if (!hasValue) {
      return Usage();
    } else if (arg == "--link") {
      link = argv[++i];
    } else if (arg == "--seed") {
      seed = std::stoull(argv[++i]);
    } else if (arg == "--reply-delay-ms") {
      pacing.replyDelayUs = std::stoll(argv[++i]) * 1000;
    } else if (arg == "--script") {
      std::ifstream in(argv[++i]);
      std::stringstream text;
      text << in.rdbuf();
      script = ParseFaultScript(text.str());
      if (!in || !script) {
        std::cerr << "bad fault script: " << argv[i] << "\n";
        return 2;
      }
    } else if (arg == "--record") {
      record.emplace(argv[++i], std::ios::trunc);
      if (!*record) {
        std::cerr << "cannot write the record: " << argv[i] << "\n";
        return 2;
      }
    } else {
      unitArgs.push_back({arg, argv[++i]});
    }
  }

  InterfaceUnit bus(seed);
  bus.SetPacing(pacing);
  for (const auto& [option, range] : unitArgs) {
    int first = 0, last = 0;
    if (!ParseRange(range, first, last)) return Usage();
    UnitConfig config;
    if (option == "--plain") {
    } else if (option == "--new-format") {
      config = {.newFormat = true, .lightSensor = true};
    } else if (option == "--light-on") {
      config = {.newFormat = true, .lightSensor = true, .lightOn = true};
    } else if (option == "--typed") {
      config = {.kind = UnitKind::Typed};
    } else if (option == "--environment") {
      config = {.kind = UnitKind::Environment};
    } else if (option == "--eclosion") {
      config = {.kind = UnitKind::Eclosion};
    } else if (option == "--light-controller") {
      config = {.kind = UnitKind::LightController};
    } else {
      return Usage();
    }
    bus.AddUnits(first, last, config);
  }
  if (script) {
    bus.SetFaultPolicy([faults = *script](const RequestInfo& info) {
      const auto it = faults.find(info.index);
      return it == faults.end() ? FaultSpec{} : it->second;
    });
  }

  if (record) {
    bus.SetFrameSink([&record](const std::string& frame, int64_t lightOnBits) { RecordFrame(*record, frame, lightOnBits); });
  }

  PtyLink pty(bus, link);
  if (!pty.Start()) {
    std::cerr << "krv-sim: no pseudo-terminal\n";
    return 1;
  }
  std::cout << pty.DevicePath() << std::endl;
  if (!Serve(bus)) {
    int signal = 0;
    sigwait(&stopSignals, &signal);
  }
  pty.Stop();
  return 0;
} catch (const std::exception&) {
  return Usage();
}
