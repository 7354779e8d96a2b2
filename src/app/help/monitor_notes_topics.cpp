/*
 * Supplies the help text on monitor care and on each kind of unit: the count monitors, the
 * multi-beam monitors, the environment monitor and the outlet controller.
 */
#include "app/help/topic_text.h"
#include "app/help/topics.h"

namespace krv::help {

// Gives two care notes: drying a unit that touched water while powered, and an empty-tube test run
// over a full light cycle, in which every channel should read 0 to show that no counts came from
// outside sources.
std::string MonitorNotesText() {
  return Topic(
      {
          "  Water: every monitor can corrode if its circuit boards touch water while the power is on, so watch "
          "for condensation drips. If water contact happens, unplug the unit at once and dry it for several hours "
          "in a low-temperature oven at 35C; a short contact does no harm. ",
          "  Empty-tube test run: before collecting data with animals, it is good practice to test new monitors in "
          "new surroundings. Load the units with empty tubes and collect data over one complete on/off light "
          "cycle; every channel in the MonitorNN.txt data files should then read 0, which shows that no ghost "
          "counts came from outside sources. ",
      },
      2);
}

// Each of these units writes 32 count channels as type Ct. The three-board unit reports as three
// monitors, N-1 rear, N middle and N+1 front, so monitor 10 covers boards 9, 10 and 11. The
// population monitor fills only channels 1 to 3.
std::string KRV2KYFZOVText() {
  return Topic(
      {
          "  The KRV2 and ZOV activity monitors produce 32 channels of data, one per tube. A channel increments "
          "when the infrared beam array of its tube detects an animal passing, generally once per passage; an "
          "animal that stays inside the beam and moves about, or leaves the beam and comes back into it, may well "
          "record several counts. ",
          "  ZOV-3 units consist of 3 boards in parallel and report their 3 sets of 32 channels as 3 separate "
          "activity monitors: N-1 is the rear board, N the middle board and N+1 the front board. ",
          Block({
              "  The KYF population monitor produces 3 channels of data for its single tube, one at each of its 3 "
              "boards, as follows: ",
              "  Channel 1  rear board",
              "  Channel 2  middle board",
              "  Channel 3  front board",
              "  Channels 4-32 = 0",
          }),
          "  The 32 count channels of all these monitor types are written at each reading into the monitor's data "
          "file, MonitorNN.txt, in columns 11-42, with column 8 holding the data type Ct.",
      },
      2);
}

// Explains that the acquire settings choose which of the six parameters are read, with each
// enabled parameter lengthening every unit's read, and that the save settings choose how they are
// written. It also covers tube size and fitting, and care around water.
std::string KRV5Text() {
  return Topic(
      {
          "  The KRV5 activity monitors use 4 or 15 independent beams to measure Counts, Moves, Dwell, Latency, "
          "Position and Rest for each of 32 tubes. The \"KRV5 Acquire\" column of the preferences decides which of "
          "these parameters are collected, and the \"Save\" column how they are written to the data file. ",
          "  Each parameter takes a finite time to transmit from the monitor, so the more parameters are enabled, "
          "the longer it takes to collect the data of each unit. ",
          "  Use 5mm-diameter tubes of glass or plastic. After loading a tube with food, a cap, a fly and cotton, "
          "insert it carefully into the clips that hold it; it must sit fully in the clips at both ends, so that "
          "the beams cross the tube on its centre line. ",
          "  KRV5 monitors are vulnerable to corrosion if water sits on the circuit board while they operate, so "
          "watch for incubator condensation drips: when standing water is found, dry the unit at once in a warm "
          "oven. ",
      },
      2);
}

// Lays out the 32 channels as a zero channel followed by now, minimum, average and maximum for
// each of light, temperature and humidity, then a zero at channel 16 and sixteen two-minute light
// averages in channels 17 to 32. Temperature is in tenths of a degree, so a value of 253 reads as
// 25.3 degC.
std::string HyCoText() {
  return Topic(
      {
          "  The HyCo environment monitor measures temperature, relative humidity and ambient light and reports 32 "
          "data channels as follows: ",
          Block({
              " 1  0",
              " 2  Lnow  current light level (lux)",
              " 3  Lmin  minimum over the current bin",
              " 4  Lavg  average",
              " 5  Lmax  maximum",
              " 6  0",
              " 7  Tnow  current temperature (degC x 10)",
              " 8  Tmin  minimum over the current bin",
              " 9  Tavg  average",
              "10  Tmax  maximum",
              "11  0",
              "12  Hnow  current relative humidity (percent)",
              "13  Hmin  minimum over the current bin",
              "14  Havg  average",
              "15  Hmax  maximum",
              "16  0",
              "17  minutes 1:2, average light level",
              "18  minutes 3:4",
              "19  minutes 5:6",
              " ...",
              "32  minutes 31:32",
          }),
      },
      3);
}

// Each of the four outlets follows the pulses marked in its matrix column, switching on when any
// pulse is on (+) or only when all are on (x). A repeat period of 0 means the pulse never repeats.
// Randomised periods only have an effect when they are much longer than the reading interval,
// since pulses start only at readings.
std::string QB4Text() {
  return Topic(
      {
          "  The QB4 light controller switches 4 AC power outlets on or off according to the settings in the Lights "
          "panel. The 4 outlets are driven by columns 1-4 of the checkbox matrix; each outlet switches on when the "
          "timing pulses marked in its column are on. With more than one pulse marked, the outlet is on if any "
          "pulse is on (+), or if all of them are on (x). ",
          "  \"On Time\" (DAY HH:MM:SS) sets when the pulse switches on, \"Duration\" (HH:MM:SS:TENTH) sets how "
          "long the pulse stays on, and \"Repeat Period\" sets when the pulse comes on again; a period of 0 means "
          "not at all. ",
          "  Any \"Repeat Period\" can be randomised by clicking just to its right, which activates the Rn (normal) "
          "or Ru (uniform) distribution. The mean is the setting shown, and the deviation is set by the sigma "
          "parameter. Since a pulse can only start at a reading, the \"Repeat Period\" must be substantially "
          "greater than the \"Reading Interval\" for the randomiser to have an effect. ",
      },
      2);
}

}  // namespace krv::help
