#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/prefs/data_kind_squares.h"
#include "platform/files.h"
#include "protocol/settings/settings_text.h"
#include "support/as_user.h"
#include "support/file_size_limit.h"
#include "support/named_pipe.h"
#include "support/param_name.h"
#include "support/permission_checks.h"
#include "support/window_fixture.h"

namespace krv {
namespace {

using testing::ReadAll;

constexpr const char* kFileName = "KRVSystem3 Settings.txt";

// A window as the Open handler leaves it before the settings are read: the lights
// page built and the defaults set.
class SettingsFileTest : public ::testing::Test {
 public:
  SettingsFileTest() {
    f.clock.SetLocal({2024, 3, 5, 7, 8, 9});
    Start();
  }

  void Start() {
    MainWindow& w = *f.window;
    w.CreateLightScreen();
    w.GetTime();
    w.settings = prefs::StartupSettings(w.PulseAnchors());
  }

  void Restart() {
    f.Restart();
    Start();
  }

  std::filesystem::path Path() const { return f.folder.path() / kFileName; }
  std::string File() { return ReadAll(Path()); }
  std::string Log() { return ReadAll(f.folder.path() / "KRVSystem3Log.txt"); }
  // The fault log's settings entries, in order.
  std::string PrefsEntries() {
    std::string entries;
    const std::string log = Log();
    for (size_t at = log.find("Prefs: "); at != std::string::npos; at = log.find("Prefs: ", at + 1))
      entries += log.substr(at, log.find("\r\n", at) + 2 - at);
    return entries;
  }
  // The text that names the settings file in a fault-log entry.
  std::string AtFile(const std::string& message) const { return message + ": " + Path().string(); }
  void PutFile(const std::string& text) {
    ASSERT_EQ(f.files.ReplaceFile(f.folder.path() / kFileName, text), platform::ReplaceResult::Replaced);
  }
  // The save at the end of a reading: the pending change is taken, and set
  // again by a save that fails.
  void SaveAtAReading() {
    w().cycle.ErrorTextNext.clear();
    w().schedule.SaveChanges = false;
    w().ReadWriteSettingFile(true);
  }
  ui::RoundRectangle& Square(const char* name) { return w().Get<ui::RoundRectangle>(name); }
  MainWindow& w() { return *f.window; }

  // Every kind of value the file keeps, away from its start value.
  void ChangeEverything() {
    w().settings.UpdateInt = 600;
    w().settings.MonitorMin = 4;
    w().settings.MonitorMax = 17;
    w().settings.CommPort = "ZentravikHOBX";
    w().settings.TapCount = 2;
    w().settings.TapInterval = 120;
    w().settings.DataKinds.dwell = true;
    w().settings.DataKinds.ch12 = true;
    w().settings.OnTime[3] = w().lights.TimeofToday + 3600;
    w().settings.Duration[4] = 50;
    w().settings.Period[5] = 0;
    w().settings.ChannelCheck[5][7] = 2;
    w().settings.ChannelGroup[0][6] = 1;
    w().settings.RandomPer[2] = 1;
    w().settings.RandomSigma = 70;
    w().settings.RampRapidSelect = "Rapid";
    w().lightsPage.IntensityLabel[6]->SetText("2500");
    w().settings.RampTime[0] = 600;
    w().lightsPage.RapidOnLabel->SetText("40");
    w().lightsPage.RapidPeriodLabel->SetText("100");
  }

  // The file a run writes with every setting changed, in a new run of its own.
  std::string FileOfChangedSettings() {
    Restart();
    ChangeEverything();
    w().ReadWriteSettingFile(true);
    return File();
  }

  // A new run in which the user steps the reading interval up once and quits.
  void RunChangingTheInterval() {
    f.Restart();
    w().Event_Open();
    w().UpdIntText_MouseDown(w().Get<ui::Label>("UpdIntText"), 50, 0);
    w().Event_Close();
  }

  testing::WindowFixture f;
};

// A replaced line of a settings text; the line must be there.
std::string Replaced(std::string text, const std::string& line, const std::string& by) {
  const size_t at = text.find("\r\n" + line + "\r\n");
  EXPECT_NE(at, std::string::npos) << line;
  return at == std::string::npos ? text : text.replace(at + 2, line.size(), by);
}

// The file of changed settings as RunChangingTheInterval saves it.
std::string WithIntervalStepped(const std::string& text) {
  return Replaced(text, "Update Interval: 600", "Update Interval: 720");
}

TEST_F(SettingsFileTest, ANewRunReadsBackWhatTheLastOneWrote) {
  ChangeEverything();
  w().ReadWriteSettingFile(true);
  const std::string text = File();
  EXPECT_EQ(text.rfind("KRVSystem3 Settings File\r\nUpdate Interval: 600\r\n", 0), 0u);
  EXPECT_NE(text.find("\r\nImport Checkboxes: 001000\r\nExport Checkboxes: 000001\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nIntensity: 10000 10000 10000 10000 10000 10000 2500 10000\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nRapidOn: 40\r\nRapidPeriod: 100\r\nEnd of File\r\n"), std::string::npos);

  const settings::Settings written = w().settings;
  Restart();
  w().ReadWriteSettingFile(false);
  EXPECT_EQ(w().settings.UpdateInt, 600);
  EXPECT_EQ(w().settings.MonitorMin, 4);
  EXPECT_EQ(w().settings.MonitorMax, 17);
  EXPECT_EQ(w().settings.CommPort, "ZentravikHOBX");
  EXPECT_EQ(w().settings.TapCount, 2);
  EXPECT_EQ(w().settings.TapInterval, 120);
  EXPECT_EQ(w().settings.DataKinds, (link::DataChoice{.dwell = true, .ch12 = true}));
  EXPECT_EQ(Square("ImportDwellBox").FillColor(), prefs::kSquareOn);
  EXPECT_EQ(Square("ImportMovesBox").FillColor(), prefs::kSquareOff);
  EXPECT_EQ(Square("ExportCh12Box").FillColor(), prefs::kSquareOn);
  EXPECT_EQ(w().settings.OnTime, written.OnTime);
  EXPECT_EQ(w().settings.Duration, written.Duration);
  EXPECT_EQ(w().settings.Period, written.Period);
  EXPECT_EQ(w().settings.ChannelCheck, written.ChannelCheck);
  EXPECT_EQ(w().settings.ChannelGroup, written.ChannelGroup);
  EXPECT_EQ(w().settings.RandomPer, written.RandomPer);
  EXPECT_EQ(w().settings.RandomSigma, 70);
  EXPECT_EQ(w().settings.RampRapidSelect, "Rapid");
  EXPECT_EQ(w().settings.RampTime, written.RampTime);
  EXPECT_EQ(w().lightsPage.IntensityLabel[6]->Text(), "2500");
  EXPECT_EQ(w().lightsPage.RapidOnLabel->Text(), "40");
  EXPECT_EQ(w().lightsPage.RapidPeriodLabel->Text(), "100");
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(w().cycle.ErrorTextNext, "");
}

TEST_F(SettingsFileTest, StartUpValuesReachTheLightsPageLabels) {
  PutFile("Intensity: 1 12000 -5 4 5 6 7 8\r\nRapidOn: 2500\r\nRapidPeriod: 250.7\r\n");
  w().ReadWriteSettingFile(false);
  EXPECT_EQ(w().lightsPage.IntensityLabel[0]->Text(), "1");
  EXPECT_EQ(w().lightsPage.IntensityLabel[1]->Text(), "10000");
  EXPECT_EQ(w().lightsPage.IntensityLabel[2]->Text(), "0");
  EXPECT_EQ(w().lightsPage.IntensityLabel[7]->Text(), "8");
  EXPECT_EQ(w().lightsPage.RapidOnLabel->Text(), "2000");
  EXPECT_EQ(w().lightsPage.RapidPeriodLabel->Text(), "250");
  EXPECT_FALSE(w().schedule.SaveChanges);
}

TEST_F(SettingsFileTest, ReadingTouchesOnlyWhatItsLinesSet) {
  w().settings.DataKinds.quad = true;
  Square("ExportQuadBox").SetFillColor(0x123456);
  w().lightsPage.IntensityLabel[2]->SetText("77");
  PutFile("Import Checkboxes: 1\r\nRandomSigma: 40\r\n");
  w().ReadWriteSettingFile(false);
  EXPECT_TRUE(w().settings.DataKinds.moves);
  EXPECT_EQ(Square("ImportMovesBox").FillColor(), prefs::kSquareOn);
  EXPECT_EQ(Square("ExportQuadBox").FillColor(), 0x123456u) << "a square that stays on keeps its shade";
  EXPECT_EQ(w().lightsPage.IntensityLabel[2]->Text(), "77");
  EXPECT_EQ(w().settings.RandomSigma, 40);
}

TEST_F(SettingsFileTest, WithoutAFileTheStartValuesStay) {
  w().ReadWriteSettingFile(false);
  EXPECT_EQ(w().settings.UpdateInt, 1800);
  EXPECT_EQ(w().settings.OnTime[7], w().lights.OnTimeDefault);
  EXPECT_EQ(w().lightsPage.IntensityLabel[3]->Text(), "10000");
  EXPECT_EQ(w().lightsPage.RapidOnLabel->Text(), "0");
  EXPECT_EQ(Log(), "5 Mar 24 07:08:09 Prefs: Settings file not found\r\n");
  EXPECT_EQ(w().cycle.ErrorTextNext, "Settings file not found");
}

// Each failure makes one report: the log entry with its prefix, the banner
// without; a file the user has to see to is named in the log.
TEST_F(SettingsFileTest, FailuresAreReportedOnce) {
  struct Case {
    const char* name;
    std::function<void(SettingsFileTest&)> arrange;
    bool write;
    const char* message;
    std::string logged;
  };
  const Case cases[] = {
      {"unreadable file",
       [](auto& t) {
         t.PutFile("RandomSigma: 40\r\n");
         t.f.files.failReads = true;
       },
       false, "Read stream exception", AtFile("Read stream exception")},
      // What came before the failure is not applied either.
      {"read failing after its start",
       [](auto& t) {
         t.PutFile("RandomSigma: 40\r\nMonitor Min: 5\r\nMonitor Max: 9\r\n");
         t.f.files.failReadsAfterStart = true;
       },
       false, "Read stream exception", AtFile("Read stream exception")},
      // A folder in the file's place cannot be replaced; the fault log still can be written.
      {"folder in the file's place",
       [](auto& t) {
         std::filesystem::remove(t.Path());
         std::filesystem::create_directory(t.Path());
       },
       true, "Write stream exception", "Write stream exception"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    c.arrange(*this);
    const std::string logBefore = Log();
    w().ReadWriteSettingFile(c.write);
    f.files.failReads = false;
    f.files.failReadsAfterStart = false;
    EXPECT_EQ(w().cycle.ErrorTextNext, c.message);
    EXPECT_EQ(Log().substr(logBefore.size()), "5 Mar 24 07:08:09 Prefs: " + c.logged + "\r\n");
    EXPECT_EQ(w().settings.RandomSigma, 10);
  }
}

// Neither stalls the start: a line is scanned, not kept, and only a regular
// file is read.
TEST_F(SettingsFileTest, AHugeLineOrAPipeIsReadQuickly) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>(SettingsFileTest&)> arrange;
    std::string logged;
    int64_t sigma;
    int64_t monitorMin;
  };
  const Case cases[] = {
      {"twenty megabytes on one line",
       [](auto& t) {
         t.PutFile("RandomSigma: 40\r\n" + std::string(20'000'000, 'x') + "\r\nMonitor Min: 5\r\n");
         return nullptr;
       },
       "", 40, 5},
      {"pipe",
       [](auto& t) { return std::make_shared<testing::NamedPipe>(t.Path()); },
       AtFile("Read stream exception") + "\r\n", 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    std::filesystem::remove(Path());
    const std::shared_ptr<void> held = c.arrange(*this);
    const auto start = std::chrono::steady_clock::now();
    w().ReadWriteSettingFile(false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, testing::NamedPipe::kRescueAfter) << "the read stalled";
    EXPECT_EQ(PrefsEntries(), c.logged.empty() ? "" : "Prefs: " + c.logged);
    EXPECT_EQ(w().settings.RandomSigma, c.sigma);
    EXPECT_EQ(w().settings.MonitorMin, c.monitorMin);
  }
}

// A line too long to be a setting costs only its own value, however long it
// is: the rest of the user's schedule is read, and so survives the next save.
TEST_F(SettingsFileTest, AnOverlongLineLeavesTheRestOfTheFileToTheNextSave) {
  struct Case {
    const char* name;
    std::string line;
    std::string by;
    std::string savedAs;
  };
  const std::string beforeLights = "Export Checkboxes: 000001";
  const Case cases[] = {
      {"a setting of 1100 characters", "RandomSigma: 70", "RandomSigma: " + std::string(1100, '7'), "RandomSigma: 100"},
      {"five megabytes before the light schedule", beforeLights,
       beforeLights + "\r\nNote: " + std::string(size_t{5} << 20, 'n'), beforeLights},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string valid = FileOfChangedSettings();
    PutFile(Replaced(valid, c.line, c.by));

    RunChangingTheInterval();

    EXPECT_EQ(File(), Replaced(WithIntervalStepped(valid), c.line, c.savedAs));
    EXPECT_EQ(PrefsEntries(), "");
  }
}

// A file that stands but could not be read is never written over: its
// settings are not known, so a save would put defaults over the user's. The
// changes of the run are lost, and the log says so and names the file.
TEST_F(SettingsFileTest, AFileThatCannotBeReadKeepsItsBytes) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<void>(SettingsFileTest&)> block;
  };
  const Case cases[] = {
      {"no permission to read it",
       [](auto& t) {
         std::filesystem::permissions(t.Path(), std::filesystem::perms::none);
         return std::make_shared<testing::PermissionChecks>();
       }},
      {"read failing after its start",
       [](auto& t) {
         t.f.files.failReadsAfterStart = true;
         return nullptr;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string valid = FileOfChangedSettings();
    std::filesystem::remove(f.folder.path() / "KRVSystem3Log.txt");
    std::shared_ptr<void> blocked = c.block(*this);

    f.Restart();
    w().Event_Open();
    EXPECT_EQ(w().cycle.ErrorTextNext, "Read stream exception");
    w().UpdIntText_MouseDown(w().Get<ui::Label>("UpdIntText"), 50, 0);
    w().schedule.SaveChanges = false;  // as the end of a reading does before the write
    w().ReadWriteSettingFile(true);
    EXPECT_EQ(w().cycle.ErrorTextNext, "Changes not saved");
    w().Event_Close();

    blocked.reset();
    f.files.failReadsAfterStart = false;
    std::filesystem::permissions(Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(File(), valid);
    EXPECT_EQ(PrefsEntries(), "Prefs: " + AtFile("Read stream exception") + "\r\nPrefs: " +
                                  AtFile("Changes not saved, unread file kept") + "\r\n");
  }
}

// A settings file of the user's with a mode, and whether a save by the user
// goes through.
struct ModeCase {
  const char* name;
  std::filesystem::perms mode;
  bool saved;
  bool byRoot = false;  // saved with root's rights, which pass over the mode
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class SettingsFileModeTest : public SettingsFileTest, public ::testing::WithParamInterface<ModeCase> {
 public:
  std::filesystem::perms Mode() const { return std::filesystem::status(Path()).permissions(); }
};

// A save keeps the file's mode: a private file stays private, and one the user
// may not write, or one without any write bit whoever saves, keeps its bytes,
// the change pending and its banner shown at every reading, the log saying so
// once.
TEST_P(SettingsFileModeTest, ASaveKeepsTheFilesMode) {
  const ModeCase& c = GetParam();
  if (c.byRoot && ::geteuid() != 0) GTEST_SKIP() << "only root has root's rights";
  const std::string valid = FileOfChangedSettings();
  std::filesystem::permissions(Path(), c.mode);
  std::filesystem::remove(f.folder.path() / "KRVSystem3Log.txt");
  std::optional<testing::PermissionChecks> checks;
  if (!c.byRoot) checks.emplace();

  f.Restart();
  w().Event_Open();
  w().UpdIntText_MouseDown(w().Get<ui::Label>("UpdIntText"), 50, 0);
  for (int reading = 0; reading < 2; ++reading) {
    SaveAtAReading();
    EXPECT_EQ(w().cycle.ErrorTextNext, c.saved ? "" : "Changes not saved");
    EXPECT_EQ(w().schedule.SaveChanges, !c.saved);
  }
  w().Event_Close();

  EXPECT_EQ(File(), c.saved ? WithIntervalStepped(valid) : valid);
  EXPECT_EQ(Mode(), c.mode);
  EXPECT_EQ(PrefsEntries(), c.saved ? "" : "Prefs: " + AtFile("Changes not saved, write-protected file kept") + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SettingsFileModeTest,
    ::testing::Values(ModeCase{"private 0600", std::filesystem::perms{0600}, true},
                      ModeCase{"group may write 0660", std::filesystem::perms{0660}, true},
                      ModeCase{"write-protected 0444", std::filesystem::perms{0444}, false},
                      ModeCase{"owner may only read 0400", std::filesystem::perms{0400}, false},
                      ModeCase{"root, write-protected 0444", std::filesystem::perms{0444}, false, true}),
    testing::ParamName());

// Unlike a file that could not be read, a write-protected file was read: its
// settings are known, so once the user makes it writable the pending change
// goes in at the next save.
TEST_F(SettingsFileTest, AWriteProtectedFileTakesThePendingChangeOnceMadeWritable) {
  const std::string valid = FileOfChangedSettings();
  std::filesystem::permissions(Path(), std::filesystem::perms{0444});
  const testing::PermissionChecks checks;

  f.Restart();
  w().Event_Open();
  w().UpdIntText_MouseDown(w().Get<ui::Label>("UpdIntText"), 50, 0);
  SaveAtAReading();
  ASSERT_EQ(File(), valid);
  std::filesystem::permissions(Path(), std::filesystem::perms{0644});
  w().Event_Close();

  EXPECT_EQ(File(), WithIntervalStepped(valid));
}

// A pipe where the save puts its temporary file would hold the save, and with
// it the quit, up for good.
TEST_F(SettingsFileTest, APipeBesideTheFileHoldsNoSaveUp) {
  const std::string valid = FileOfChangedSettings();
  const testing::NamedPipe pipe(f.folder.path() / (std::string(kFileName) + ".tmp"));

  const auto start = std::chrono::steady_clock::now();
  RunChangingTheInterval();

  EXPECT_LT(std::chrono::steady_clock::now() - start, testing::NamedPipe::kRescueAfter)
      << "it waited for the pipe's other end";
  EXPECT_EQ(File(), WithIntervalStepped(valid));
  EXPECT_EQ(PrefsEntries(), "");
}

// The copy of the old text that a save writing the file in place puts beside it.
std::filesystem::path CopyOf(const std::filesystem::path& file) { return file.string() + ".before-save"; }

// A save that writes the file in place (it has a second name here) and ends
// after its copy of the old text is made leaves the copy beside the file. The
// next start names the copy in the fault log and reads the file as it stands.
TEST_F(SettingsFileTest, AStartAfterASaveThatDidNotEndNamesItsCopy) {
  struct Case {
    const char* name;
    platform::ReplaceStep killedAt;
    int64_t intervalRead;
  };
  const Case cases[] = {
      {"killed once the copy was made", platform::ReplaceStep::CopyMade, 600},
      {"killed with the new text written, not yet synced", platform::ReplaceStep::TextWritten, 720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path secondName = f.folder.path() / "second name.txt";
    std::filesystem::remove(CopyOf(Path()));
    std::filesystem::remove(secondName);
    const std::string valid = FileOfChangedSettings();
    std::filesystem::create_hard_link(Path(), secondName);
    std::filesystem::remove(f.folder.path() / "KRVSystem3Log.txt");

    const int status = testing::InChild([&] {
      platform::PosixFileSystem files([&](platform::ReplaceStep step, const platform::Path&) {
        if (step == c.killedAt) ::raise(SIGKILL);
      });
      return static_cast<int>(files.ReplaceFile(Path(), WithIntervalStepped(valid)));
    });
    ASSERT_EQ(status, 128 + SIGKILL);
    ASSERT_EQ(ReadAll(CopyOf(Path())), valid);

    Restart();
    w().ReadWriteSettingFile(false);

    EXPECT_EQ(PrefsEntries(), "Prefs: A save did not end; the text before it is kept in: " +
                                  CopyOf(Path()).string() + "\r\n");
    EXPECT_EQ(w().cycle.ErrorTextNotice, "Settings save did not end");
    EXPECT_EQ(w().settings.UpdateInt, c.intervalRead);
    EXPECT_EQ(ReadAll(CopyOf(Path())), valid);
  }
}

// The copy may hold the only good text, so saves wait while it stands: the
// change stays pending, the banner says so at every save and the log once,
// naming the copy. Once the user has removed it the change goes in.
TEST_F(SettingsFileTest, ACopyLeftBesideTheFileHoldsSavesUntilRemoved) {
  const std::string valid = FileOfChangedSettings();
  std::ofstream(CopyOf(Path())) << "the text before\r\n";
  std::filesystem::remove(f.folder.path() / "KRVSystem3Log.txt");

  f.Restart();
  w().Event_Open();
  w().UpdIntText_MouseDown(w().Get<ui::Label>("UpdIntText"), 50, 0);
  for (int reading = 0; reading < 2; ++reading) {
    SaveAtAReading();
    EXPECT_EQ(w().cycle.ErrorTextNext, "Changes not saved");
    EXPECT_TRUE(w().schedule.SaveChanges);
  }
  EXPECT_EQ(File(), valid);
  EXPECT_EQ(ReadAll(CopyOf(Path())), "the text before\r\n");

  std::filesystem::remove(CopyOf(Path()));
  SaveAtAReading();
  EXPECT_EQ(w().cycle.ErrorTextNext, "");
  EXPECT_EQ(File(), WithIntervalStepped(valid));
  const std::string copy = CopyOf(Path()).string();
  EXPECT_EQ(PrefsEntries(), "Prefs: A save did not end; the text before it is kept in: " + copy +
                                "\r\nPrefs: Changes not saved until this copy of an unfinished save is removed: " +
                                copy + "\r\n");
}

// A save in place that fails and cannot put the old text back leaves its copy
// beside the file; the log names the copy at once, even while saves were
// failing already, so that the user knows where the old text is.
TEST_F(SettingsFileTest, AFailedSaveThatLeavesItsCopyNamesItAtOnce) {
  const std::string valid = FileOfChangedSettings();
  std::filesystem::create_hard_link(Path(), f.folder.path() / "second name.txt");  // so written in place
  std::filesystem::remove(f.folder.path() / "KRVSystem3Log.txt");
  std::filesystem::permissions(Path(), std::filesystem::perms{0444});
  SaveAtAReading();
  std::filesystem::permissions(Path(), std::filesystem::perms{0644});
  // Room for all but the last byte of either text, and for the log's entries.
  std::optional<testing::FileSizeLimit> full;
  f.files.watch = [&](platform::ReplaceStep step, const platform::Path&) {
    if (step == platform::ReplaceStep::CopyMade) full.emplace(valid.size() - 1);
  };

  w().settings.RandomSigma = 40;
  SaveAtAReading();
  full.reset();
  f.files.watch = nullptr;

  EXPECT_EQ(w().cycle.ErrorTextNext, "Write stream exception");
  EXPECT_TRUE(w().schedule.SaveChanges);
  EXPECT_EQ(ReadAll(CopyOf(Path())), valid);
  SaveAtAReading();
  EXPECT_EQ(w().cycle.ErrorTextNext, "Changes not saved");
  EXPECT_EQ(PrefsEntries(), "Prefs: " + AtFile("Changes not saved, write-protected file kept") +
                                "\r\nPrefs: Write stream exception; the text before the save is kept in: " +
                                CopyOf(Path()).string() + "\r\n");
}

// The folder the user may not write, the file's folder: a save there can make
// neither a new file nor a copy. The fault log stands already, as it does
// where the program is installed for several users.
class ClosedFolder {
 public:
  explicit ClosedFolder(const std::filesystem::path& folder) : folder_(folder) {
    std::ofstream(folder / "KRVSystem3Log.txt", std::ios::trunc).flush();
    std::filesystem::permissions(folder, std::filesystem::perms{0555});
  }
  ~ClosedFolder() { std::filesystem::permissions(folder_, std::filesystem::perms::owner_all); }
  ClosedFolder(const ClosedFolder&) = delete;
  ClosedFolder& operator=(const ClosedFolder&) = delete;

 private:
  std::filesystem::path folder_;
};

// A file the user may write in a folder the user may not write (the program
// installed in a shared folder) is written in place without a copy: no change
// is lost, and the log says so once a run, naming the file.
TEST_F(SettingsFileTest, AFileInAFolderTheUserMayNotWriteIsSavedWithoutACopy) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give the file to another user";
  struct Case {
    const char* name;
    uid_t owner;
    std::filesystem::perms mode;
  };
  const Case cases[] = {
      {"own 0644 file", ::geteuid(), std::filesystem::perms{0644}},
      {"another user's 0664 file of the user's group", 12345, std::filesystem::perms{0664}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string valid = FileOfChangedSettings();
    ASSERT_EQ(::chown(Path().c_str(), c.owner, ::getegid()), 0);
    std::filesystem::permissions(Path(), c.mode);
    {
      const ClosedFolder closed(f.folder.path());
      const testing::PermissionChecks checks;
      f.Restart();
      w().Event_Open();
      for (int change = 0; change < 2; ++change) {
        w().UpdIntText_MouseDown(w().Get<ui::Label>("UpdIntText"), 50, 0);
        SaveAtAReading();
        EXPECT_EQ(w().cycle.ErrorTextNext, "");
        EXPECT_FALSE(w().schedule.SaveChanges);
      }
      w().Event_Close();
    }

    EXPECT_EQ(File(), Replaced(valid, "Update Interval: 600", "Update Interval: 900"));
    EXPECT_EQ(PrefsEntries(),
              "Prefs: " + AtFile("No copy can be made beside this file, so saves write it in place without one") +
                  "\r\n");
    EXPECT_FALSE(std::filesystem::exists(CopyOf(Path())));
  }
}

// Such a save that the disk cuts short says so; the change stays pending, and
// the next save writes the whole text.
TEST_F(SettingsFileTest, ASaveWithoutACopyCutShortIsReportedAndTriedAgain) {
  const std::string valid = FileOfChangedSettings();
  const ClosedFolder closed(f.folder.path());
  const testing::PermissionChecks checks;
  w().settings.RandomSigma = 40;
  {
    const testing::FileSizeLimit limit(valid.size() / 2);  // room for the log's entry too
    SaveAtAReading();
  }
  EXPECT_EQ(w().cycle.ErrorTextNext, "File write exception");
  EXPECT_TRUE(w().schedule.SaveChanges);

  SaveAtAReading();

  EXPECT_EQ(File(), Replaced(valid, "RandomSigma: 70", "RandomSigma: 40"));
  EXPECT_EQ(PrefsEntries(), "Prefs: " + AtFile("File write exception, the file may hold part of the new text") +
                                "\r\nPrefs: " +
                                AtFile("No copy can be made beside this file, so saves write it in place without one") +
                                "\r\n");
}

// Such a save that the program or the machine stops in the middle leaves the
// new text's start over the old text's rest. The next start reads it line by
// line: a line that mixes both costs only its own setting, which keeps its
// start value, and every other line is read.
TEST_F(SettingsFileTest, ASaveWithoutACopyStoppedInTheMiddleCostsOnlyTheLinesItCannotUse) {
  struct Case {
    const char* name;
    std::string cutBefore;  // the write ends where this part of the new text begins; empty: killed once written
    std::function<std::string(const std::string& old, const std::string& saved)> kept;  // as written back
  };
  const Case cases[] = {
      {"killed with the new text written, not yet synced", "",
       [](const std::string&, const std::string& saved) { return saved; }},
      {"cut short between the changed lines", "LightsOnTime:",
       [](const std::string& old, const std::string&) { return WithIntervalStepped(old); }},
      // "Update Interval: 7" of the new text and "00" of the old make an interval the program has not.
      {"cut short inside a changed line", "20\r\nMonitor Min:",
       [](const std::string& old, const std::string&) {
         return Replaced(old, "Update Interval: 600", "Update Interval: 1800");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string old = FileOfChangedSettings();
    const std::string saved = Replaced(WithIntervalStepped(old), "RandomSigma: 70", "RandomSigma: 40");
    int status = 0;
    {
      const ClosedFolder closed(f.folder.path());
      status = testing::InChild([&] {
        const testing::PermissionChecks checks;
        std::optional<testing::FileSizeLimit> limit;
        if (!c.cutBefore.empty()) limit.emplace(saved.find(c.cutBefore));
        platform::PosixFileSystem files([&](platform::ReplaceStep step, const platform::Path&) {
          if (step == platform::ReplaceStep::TextWritten) ::raise(SIGKILL);
        });
        return static_cast<int>(files.ReplaceFile(Path(), saved));
      });
    }
    ASSERT_EQ(status, c.cutBefore.empty() ? 128 + SIGKILL : static_cast<int>(platform::ReplaceResult::PartlyWritten));

    Restart();
    w().ReadWriteSettingFile(false);
    w().ReadWriteSettingFile(true);

    EXPECT_EQ(File(), c.kept(old, saved));
    EXPECT_EQ(PrefsEntries(), "");
  }
}

// One settings file kept for several systems: each system's file is a link to
// it, and a save changes the shared file, the link staying.
TEST_F(SettingsFileTest, ALinkedFileStaysALinkAndItsTargetTakesTheSave) {
  const std::filesystem::path shared = f.folder.path() / "shared" / "KRVSystem3 Settings.txt";
  std::filesystem::create_directory(shared.parent_path());
  const std::string valid = FileOfChangedSettings();
  std::filesystem::rename(Path(), shared);
  std::filesystem::create_symlink(shared, Path());

  RunChangingTheInterval();

  EXPECT_TRUE(std::filesystem::is_symlink(Path()));
  EXPECT_EQ(std::filesystem::read_symlink(Path()), shared);
  EXPECT_EQ(ReadAll(shared), WithIntervalStepped(valid));
  EXPECT_EQ(PrefsEntries(), "");
}

// The write is tried again at every reading while it fails; a lasting failure
// must not fill the fault log, whose entries the data files need as well.
TEST_F(SettingsFileTest, AWriteThatKeepsFailingIsLoggedOnceUntilOneSucceeds) {
  const std::filesystem::path file = f.folder.path() / kFileName;
  const auto failFor = [&](int readings) {
    for (int reading = 0; reading < readings; ++reading) {
      w().schedule.SaveChanges = false;  // as the end of a reading does before the write
      w().ReadWriteSettingFile(true);
      EXPECT_TRUE(w().schedule.SaveChanges);
      EXPECT_EQ(w().cycle.ErrorTextNext, "Write stream exception");
    }
  };
  std::filesystem::create_directory(file);  // the file cannot be replaced
  failFor(50);
  EXPECT_EQ(Log(), "5 Mar 24 07:08:09 Prefs: Write stream exception\r\n");

  std::filesystem::remove(file);
  w().ReadWriteSettingFile(true);
  ASSERT_TRUE(std::filesystem::is_regular_file(file));
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  failFor(5);
  EXPECT_EQ(Log(), "5 Mar 24 07:08:09 Prefs: Write stream exception\r\n5 Mar 24 07:08:09 Prefs: Write stream exception\r\n");
}

TEST_F(SettingsFileTest, AFailedWriteLeavesThePreviousFileWhole) {
  w().ReadWriteSettingFile(true);
  const std::string before = File();
  ChangeEverything();
  f.files.failWrites = true;
  w().ReadWriteSettingFile(true);
  EXPECT_EQ(File(), before);
  EXPECT_EQ(w().cycle.ErrorTextNext, "Write stream exception");
}

TEST_F(SettingsFileTest, WithoutAnApplicationFolderNothingIsTouched) {
  MainWindow window(PlatformServices{f.clock, f.port, f.files, f.shell, {}});
  for (const bool write : {true, false}) {
    window.cycle.ErrorTextNext.clear();
    window.ReadWriteSettingFile(write);
    EXPECT_EQ(window.cycle.ErrorTextNext, "Unable to access settings file");
  }
  EXPECT_EQ(window.cycle.FaultLogCount, 2);
  EXPECT_EQ(f.files.writeCalls, 0);
}

// Before the lights page is built its labels cannot carry their values.
TEST_F(SettingsFileTest, MissingLightsPageLabelsEndTheCall) {
  f.Restart();
  PutFile("Monitor Min: 50\r\nMonitor Max: 10\r\nIntensity: 1 2 3 4 5 6 7 8\r\n");
  w().settings.MonitorMin = 1;
  w().settings.MonitorMax = 1;
  w().ReadWriteSettingFile(false);
  EXPECT_EQ(w().cycle.ErrorTextNext, "File read exception");
  EXPECT_LE(w().settings.MonitorMin, w().settings.MonitorMax);
  EXPECT_LE(w().settings.MonitorMax, 120);

  const std::string before = File();
  w().cycle.ErrorTextNext.clear();
  w().ReadWriteSettingFile(true);
  EXPECT_EQ(File(), before);
  EXPECT_EQ(w().cycle.ErrorTextNext, "");
  EXPECT_EQ(Log(), "5 Mar 24 07:08:09 Prefs: File read exception\r\n5 Mar 24 07:08:09 Prefs: Write Data Exception\r\n");
}

}  // namespace
}  // namespace krv
