#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_window.h"
#include "protocol/settings/settings_text.h"

namespace krv {

namespace {

constexpr const char* kSettingsFileName = "KRVSystem3 Settings.txt";

// A failure's text for the banner and its fault-log entry, which names the
// file where the user has to see to it.
struct Failure {
  std::string message;
  std::string logged;
  // Logged even while saves keep failing: it says where the old text went.
  bool alwaysLogged = false;
};
using Message = std::optional<Failure>;

Failure Plain(const std::string& message) { return {message, message}; }
Failure AtFile(const std::string& message, const std::string& logged, const platform::Path& file) {
  return {message, logged + ": " + file.string()};
}

// The lights page is created before the settings are read; a missing label is a design error.
ui::Label& Existing(ui::Label* label) {
  if (label == nullptr) throw ui::ControlLookupError("a lights-page label is missing");
  return *label;
}

// Everything the file keeps, from the window's settings and the lights page's labels.
prefs::SettingValues CurrentSettings(MainWindow& w) {
  prefs::SettingValues v;
  static_cast<settings::Settings&>(v) = w.settings;
  for (size_t k = 0; k < v.intensityTexts.size(); ++k)
    v.intensityTexts[k] = Existing(w.lightsPage.IntensityLabel[k]).Text();
  v.rapidOnText = Existing(w.lightsPage.RapidOnLabel).Text();
  v.rapidPeriodText = Existing(w.lightsPage.RapidPeriodLabel).Text();
  return v;
}

// The settings first, so that the monitor range is bounded even when a control
// is missing; then the squares show the data kinds and the labels take their
// texts, as values only (no click effects).
void StoreSettings(const prefs::SettingValues& v, MainWindow& w) {
  w.settings = v;
  w.ShowDataKinds();
  for (size_t k = 0; k < v.intensityTexts.size(); ++k)
    Existing(w.lightsPage.IntensityLabel[k]).SetText(v.intensityTexts[k]);
  Existing(w.lightsPage.RapidOnLabel).SetText(v.rapidOnText);
  Existing(w.lightsPage.RapidPeriodLabel).SetText(v.rapidPeriodText);
}

// Only the first 100 lines are kept, each cut to its first 1024 characters, so
// a huge file costs no more memory than a proper one.
Message ReadSettings(MainWindow& w, const platform::Path& file) {
  prefs::SettingLineCollector collector;
  const platform::ReadStatus status =
      w.Platform().files.ReadFile(file, [&](std::string_view bytes) { return collector.Add(bytes); });
  if (status == platform::ReadStatus::Missing) return Plain("Settings file not found");
  if (status == platform::ReadStatus::Failed) {
    // Its settings are not known, so a save would put defaults over the user's.
    w.schedule.SettingsFileKept = true;
    return AtFile("Read stream exception", "Read stream exception", file);
  }
  try {
    prefs::SettingValues values = CurrentSettings(w);
    for (const std::string& line : collector.Finish()) prefs::ApplySettingLine(line, w.PulseAnchors(), values);
    prefs::BoundMonitorRange(values);
    StoreSettings(values, w);
  } catch (const ui::ControlLookupError&) {
    return Plain("File read exception");
  }
  return std::nullopt;
}

// A refused save: the change stays pending, and the log says why the file was kept.
Failure NotSaved(const std::string& why, const platform::Path& file) {
  return AtFile("Changes not saved", "Changes not saved, " + why + " file kept", file);
}

// The copy of the old text that a save left beside the file.
platform::Path CopyLeft(MainWindow& w, const platform::Path& file) {
  return w.Platform().files.UnfinishedReplace(file).value_or(file);
}

// A file whose folder takes neither a new file nor a copy is saved without
// the old text kept anywhere while it is written; the log says so once a run.
void NoteWrittenWithoutCopy(MainWindow& w, const platform::Path& file) {
  if (w.schedule.SettingsWrittenWithoutCopy) return;
  w.schedule.SettingsWrittenWithoutCopy = true;
  w.WriteFaultLog("Prefs: No copy can be made beside this file, so saves write it in place without one: " +
                  file.string());
}

Message WriteSettings(MainWindow& w, const platform::Path& file) {
  if (w.schedule.SettingsFileKept) return NotSaved("unread", file);
  const std::string text = prefs::FormatSettings(CurrentSettings(w));
  switch (w.Platform().files.ReplaceFile(file, text)) {
    case platform::ReplaceResult::Replaced:
      return std::nullopt;
    case platform::ReplaceResult::ReplacedWithoutCopy:
      NoteWrittenWithoutCopy(w, file);
      return std::nullopt;
    case platform::ReplaceResult::WriteProtected:
      // Checked at every save: once the user makes the file writable the change goes in.
      return NotSaved("write-protected", file);
    case platform::ReplaceResult::CopyStands:
      // The copy may hold the only good text: saves wait until the user has seen to it.
      return AtFile("Changes not saved", "Changes not saved until this copy of an unfinished save is removed",
                    CopyLeft(w, file));
    case platform::ReplaceResult::FailedCopyKept: {
      Failure failure = AtFile("Write stream exception", "Write stream exception; the text before the save is kept in",
                               CopyLeft(w, file));
      failure.alwaysLogged = true;
      return failure;
    }
    case platform::ReplaceResult::PartlyWritten:
      // The next save writes the whole text again; until then the reader takes what it can.
      return AtFile("File write exception", "File write exception, the file may hold part of the new text", file);
    case platform::ReplaceResult::Failed:
      break;
  }
  // The previous text is whole.
  return Plain("Write stream exception");
}

// A save that did not end left the file's text from before it beside the
// file; the file is read as it stands, and the user compares the two.
void ReportUnfinishedSave(MainWindow& w, const platform::Path& file) {
  const std::optional<platform::Path> copy = w.Platform().files.UnfinishedReplace(file);
  if (!copy) return;
  w.WriteFaultLog("Prefs: A save did not end; the text before it is kept in: " + copy->string());
  w.cycle.ErrorTextNotice = "Settings save did not end";
}

}  // namespace

prefs::StartAnchors MainWindow::PulseAnchors() const {
  return {.OnTimeMax = lights.OnTimeMax, .OnTimeDefault = lights.OnTimeDefault};
}

void MainWindow::ReadWriteSettingFile(bool write) {
  try {
    Message failure;
    if (platform_.appFolder.path.empty()) {
      failure = Plain("Unable to access settings file");
    } else {
      const platform::Path file = platform_.appFolder.path / kSettingsFileName;
      if (!write) ReportUnfinishedSave(*this, file);
      failure = write ? WriteSettings(*this, file) : ReadSettings(*this, file);
    }
    // A write that keeps failing is tried at every reading; logged each time, it
    // would use up the fault log's entries before the data files could report.
    const bool lastingWriteFailure = write && failure && schedule.SettingsWriteFailing && !failure->alwaysLogged;
    if (write) schedule.SettingsWriteFailing = failure.has_value();
    if (failure) {
      if (!lastingWriteFailure) WriteFaultLog("Prefs: " + failure->logged);
      cycle.ErrorTextNext = failure->message;
      // An unsaved change stays pending, to be tried at the next reading and at close.
      if (write) schedule.SaveChanges = true;
    }
  } catch (...) {
    WriteFaultLog("Prefs: Write Data Exception");
    if (write) schedule.SaveChanges = true;
  }
}

}  // namespace krv
