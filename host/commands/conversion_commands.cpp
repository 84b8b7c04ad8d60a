#include "commands/conversion_commands.h"

#include <QApplication>

#include "application/ui_exception.h"
#include "commands/outcome_texts.h"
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
  try {
    ConvertChosenFiles();
  } catch (...) {
    HideProgress();
    throw;
  }
}

void OpenWAVFilesCommand::ConvertChosenFiles() {
  auto& page = window.CSWCreator();
  if (page.Signature().isEmpty()) throw UIException(QStringLiteral("Signature must be set"));
  QStringList const files = window.ChooseWAVFiles();
  if (files.isEmpty()) return;
  bool const removePhaseShift = page.RemovesPhaseShift();
  if (removePhaseShift) {
    page.ShowPhaseShiftProgress();
    window.repaint();
  }
  QByteArray const signature = page.Signature().toUtf8();
  for (QString const& file : files) {
    auto const low = static_cast<std::int16_t>(page.LowFrequency());
    auto const high = static_cast<std::int16_t>(page.HighFrequency());
    HostApplication_ns::RaiseIfEngineFailed(
        entry(file.toUtf8().constData(), low, high, removePhaseShift ? 1 : 0, signature.constData()));
  }
  HideProgress();
  window.ReportOutcome(ConversionOutcome(files));
  QApplication::beep();
}

void OpenWAVFilesCommand::HideProgress() { window.CSWCreator().HidePhaseShiftProgress(); }

}  // namespace Commands_ns::Private_ns
