#pragma once

#include <string_view>

namespace krv {

// The states of the acquisition machine (State, StateReturn). None is the
// StateReturn of a machine that has not yet started an exchange.
enum class AcquisitionState { None, CheckStatus, MonLoop, SaveData, TransmitLights, WaitforData, PortReset };

// The state's name as the trace and the fault log write it; None is empty.
std::string_view StateName(AcquisitionState state);

}  // namespace krv
