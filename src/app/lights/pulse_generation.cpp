#include "protocol/lights/pulse_generation.h"

#include "app/main_window.h"
#include "protocol/lights/outlets_left_on.h"
#include "ui/controls.h"

namespace krv {

namespace {

// The schedule as the window holds it: the timing in the settings, the
// intensities in the texts of their labels.
lights::PulseSchedule ScheduleOf(const settings::Settings& s, const LightsPageControls& page, const LightsState& lights,
                                 int64_t lightMask) {
  lights::PulseSchedule schedule{.onTime = s.OnTime,
                                 .duration = s.Duration,
                                 .period = s.Period,
                                 .randomPer = s.RandomPer,
                                 .rampTime = s.RampTime,
                                 .intensityTexts = {},
                                 .randomSigma = s.RandomSigma,
                                 .channelCheck = s.ChannelCheck,
                                 .lightMask = lightMask,
                                 .switchOff = lights::OutletsToSwitchOff(lights.OutletsMaybeOn, lightMask),
                                 .rampRapidSelect = s.RampRapidSelect};
  for (size_t k = 0; k < lights::kPulseCount; ++k) {
    if (page.IntensityLabel[k] != nullptr) schedule.intensityTexts[k] = page.IntensityLabel[k]->Text();
  }
  return schedule;
}

}  // namespace

// The plan of the interval that began at the last bin start for the outlets
// in use, as the schedule makes it, with the random repeats drawn from `random`.
lights::LightsPlan MainWindow::PlanTheInterval(int64_t lightMask, lights::RandomGen& random) const {
  const lights::RandomMemory memory{
      .myLastRandom = lights.MyLastRandom, .lastGaussian = lights.LastRandomGaussian, .lastUniform = lights.LastRandomUniform};
  const lights::RandomDraws draws{.gaussian = [&random] { return random.GasDev(); },
                                  .uniform = [&random] { return random.Ran3(); }};
  return lights::PlanLights(ScheduleOf(settings, lightsPage, lights, lightMask),
                            lights::IntervalOf(schedule.LastBinStart, settings.UpdateInt), memory, draws);
}

// Once per reading, after the light controller's reply: the outlets of the
// coming interval, and the request to send them.
void MainWindow::GenerateLights() {
  ValidateLightTiming();
  const lights::LightsPlan plan = PlanTheInterval(lights.LightMask, lights.Random);

  settings.OnTime = plan.onTime;
  lights.MyLastRandom = plan.random.myLastRandom;
  lights.LastRandomGaussian = plan.random.lastGaussian;
  lights.LastRandomUniform = plan.random.lastUniform;
  lights.OnLamp = plan.outlets.onLamp;
  lights.Lamp2Go = plan.outlets.lamp2Go;
  lights.RampChannel = plan.outlets.rampChannel;
  lights.IntensityChannel = plan.outlets.intensityChannel;
  lights.PlanBinStart = schedule.LastBinStart;
  if (plan.onTimeChanged) lights.OntimeChange = true;
  if (plan.requestFrames) {
    lights.TransmitLights = true;
    lights.SendRamp = plan.sendRamp;
  }
}

}  // namespace krv
