/*
 * Supplies the help text of the installation topics: an outline of the three steps, then one topic
 * each on the computer, the interface unit's power and port, the monitors, and running several
 * systems on one computer.
 */
#include "app/help/topic_text.h"
#include "app/help/topics.h"

namespace krv::help {

// Lists the three installation steps in order; the topics after it cover each step in turn.
std::string InstallationText() {
  return Topic(
      {
          "  Installing the Zentravik activity monitoring system takes the three steps below. ",
          " 1. Set up a Windows or Macintosh computer next to the activity monitors and install the data collection "
          "software on it. ",
          " 2. Connect a HOBX9 interface unit to mains (AC) power and to the computer. ",
          " 3. Connect one or more activity monitors to the HOBX9. ",
      },
      2);
}

// Covers the computer's requirements and where to place it, installing the USB driver, and putting
// the application in a folder of its own outside the applications folder. It also covers the power
// settings that keep data collection running through idle time and after reboots.
std::string ComputerText() {
  return Topic(
      {
          Block({
              "  The data collection computer must be a desktop or laptop Macintosh or Windows PC with a free USB "
              "port. These software versions are supported: ",
              " - Windows 10 or 11, 32-bit or 64-bit, kept up to date with Microsoft's latest release. ",
              " - macOS 10.14 or later, kept up to date with Apple's latest release, on Intel or Apple Silicon "
              "processors.",
              "  Data collection does not need a high-performance computer, so an older machine or an entry-level "
              "new one is normally enough. A Mini-PC is often a good choice, being small and inexpensive. ",
          }),
          "  Place the computer next to the chamber where the activity monitors will be used. If backup power is "
          "available, connect the computer to it. ",
          "  Download the USB driver, a zip archive, from the maker's web site (see Support). Extract it and carry "
          "out the installation steps of its Read Me to the end. ",
          "  Download and extract the KRVSystem3 application and put it in a folder of its own on the desktop. On "
          "Windows, its libs folder goes into the same folder. Do not put the application into the Applications "
          "folder. ",
          "  Last, set the computer's power setting so that the CPU never sleeps, and set KRVSystem3 to start "
          "again automatically after a reboot. ",
      },
      2);
}

// Gives the order that lets the new serial port be spotted. The port list is opened before the
// interface unit is connected; the entry that appears once the unit is powered and plugged in is
// then selected, and its flashing light confirms the connection.
std::string PowerSupplyUnitText() {
  return Topic(
      {
          "  Start KRVSystem3, click \"Preferences\", then click \"Serial Port\". ",
          "  Plug the RW9-1 power supply into a wall outlet with a line cord, and plug its round connector into the "
          "HOBX9. Check that the green light is on. Then connect the HOBX9 to the computer with the USB cable. ",
          "  Click \"Serial Port\" in the preferences again and watch for a new entry: it is the HOBX9's port. "
          "Click that entry. It turns from grey to black when the port is selected. ",
          "  Click \"Current Data\" and check that the yellow light on the HOBX9 flashes. If it does, the "
          "installation is complete and the system is ready to collect data. ",
      },
      2);
}

// Covers choosing the monitor range and reading interval, and cabling through splitters. It
// explains checking the status boxes as they turn from red to green when monitors connect, with
// black meaning a faulty cable, and testing one monitor's beam counts. It also gives the per-cable
// limit on monitors that keeps the supply voltage up, with status code 24 as the sign of a drop.
std::string ActivityMonitorsText() {
  return Topic(
      {
          "  Choose the \"Monitor Range\" and the \"Reading Interval\" in the preferences. ",
          "  Connect the activity monitors to the HOBX9 with phone cables, and extend the network with 5-way "
          "splitters as needed. Run a single long cable with a coupler from the HOBX9 into each incubator. Connect "
          "one or more splitters in series to the coupler, and short cables from the splitters to the monitors. ",
          "  Select \"Current Data\" and \"Status All\", then connect the monitors and check that their status "
          "boxes turn from red to green. Boxes that turn black at any time mean a defective or misconnected cable; "
          "find that cable by unplugging cables one at a time until the red and green boxes come back. ",
          "  To check a single monitor, select \"Current Data\" and \"Monitor\", and choose the unit by clicking "
          "the monitor number in its upper or lower half. Poke a small object through one of the beam channels and "
          "check that the matching count on the screen goes up. After a reading has been taken, \"Monitor\" with "
          "\"Latest Reading\" shows the counts written to the file, while \"Current Data\" shows 0 as the next "
          "reading begins. ",
          "  Each long cable from the HOBX9 should serve at most 50 KRV2 monitors, 30 ZOV monitors or 20 KRV5H "
          "monitors, so that the voltage does not drop too far. Status code 24 appearing now and then shows this "
          "condition.",
      },
      2);
}

// Explains running several systems in parallel, each a separate copy of the program in its own
// folder with its own interface unit, port, reading interval and data type. Monitor numbers may
// repeat across systems because each copy keeps its own data folder.
std::string MultipleSystemsText() {
  return Topic(
      {
          "  One computer may run several monitoring systems in parallel, each with its own HOBX9, cabling network "
          "and set of monitors. Each system runs its own copy of the data collection program and keeps its own "
          "reading interval, USB port and data type selection. ",
          "  A large set of monitors may be split into several systems to shorten the overall reading interval. If "
          "necessary, the same monitor numbers may be used in separate systems. ",
          "  To set up several systems, place copies of the KRVSystem3 program in separate folders on the desktop, "
          "on Windows each with its libs folder. Start each copy and choose its reading interval. ",
          "  Several HOBX9 units appear as separate entries in the \"Serial Port\" list of the preferences. Select "
          "one entry for each system and check that the system works with the \"Current Data\" setting. ",
      },
      2);
}

}  // namespace krv::help
