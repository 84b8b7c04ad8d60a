#include "commands/conversion_commands.h"

#include <QApplication>

#include "application/ui_exception.h"
#include "commands/outcome_texts.h"
#include "commands/wav_conversion.h"
#include "main_window/main_window.h"
#include "platform/instance_lock.h"

namespace Commands_ns::Private_ns {

using HostApplication_ns::UIException;

namespace {

// Named after the program's title, so every running copy shares it.
constexpr char const* ConversionLockName = "Taprolux";

}  // namespace

void OpenWAVFilesCommand::DoExecute() {
  auto const lock = HostPlatform_ns::InstanceLock::Take(ConversionLockName);
  if (!lock) throw UIException(QStringLiteral("This function is running with another instance"));
  ConvertChosenFiles();
}

void OpenWAVFilesCommand::ConvertChosenFiles() {
  auto& page = window.CSWCreator();
  if (page.Signature().isEmpty()) throw UIException(QStringLiteral("Signature must be set"));
  QStringList const files = window.ChooseWAVFiles();
  if (files.isEmpty()) return;
  auto const low = static_cast<std::int16_t>(page.LowFrequency());
  auto const high = static_cast<std::int16_t>(page.HighFrequency());
  bool const automaticLowPass = page.PicksLowPassAutomatically();
  bool const removePhaseShift = page.RemovesPhaseShift();
  QByteArray const signature = page.Signature().toUtf8();
  // Runs on the worker: only the copies above, never the page.
  auto convert = [entry = entry, automaticEntry = automaticEntry, low, high, automaticLowPass, removePhaseShift,
                  signature](char const* wavPath) {
    std::uint8_t const changePhase = removePhaseShift ? 1 : 0;
    if (automaticLowPass) return automaticEntry(wavPath, low, changePhase, signature.constData());
    return entry(wavPath, low, high, changePhase, signature.constData());
  };
  // An engine without the cancel export can still stop before the next file.
  auto cancel = [cancelEntry = cancelEntry] {
    if (cancelEntry != nullptr) cancelEntry();
  };
  auto& progress = page.ConversionProgress();
  WAVConversion conversion(convert, cancel, progress);
  QObject const listener;  // the Cancel button's connection ends with it
  QObject::connect(&progress, &MainWindow_ns::ConversionProgressPanel::cancelRequested, &listener,
                   [&conversion] { conversion.Cancel(); });
  // Only the conversion's progress and its Cancel take input meanwhile.
  window.SetBusy(true, &progress);
  conversion.Run(files, removePhaseShift);
  if (conversion.Cancelled()) {
    window.ReportOutcome(QStringLiteral("Conversion cancelled"));
    return;
  }
  window.ReportOutcome(ConversionOutcome(files));
  QApplication::beep();
}

}  // namespace Commands_ns::Private_ns
