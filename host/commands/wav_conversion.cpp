#include "commands/wav_conversion.h"

#include <QFileInfo>

#include <optional>
#include <string>

#include "application/background_work.h"
#include "application/ui_exception.h"

namespace Commands_ns::Private_ns {

namespace {

QString StatusText(QString const& name, std::optional<std::string> const& message) {
  if (!message) return QStringLiteral("%1: converted").arg(name);
  return QStringLiteral("%1: %2").arg(name, QString::fromStdString(*message));
}

}  // namespace

WAVConversion::WAVConversion(ConvertFile convertFile, CancelConversion cancelConversion,
                             ConversionProgressInterface& shownProgress)
    : convert(std::move(convertFile)), cancel(std::move(cancelConversion)), progress(shownProgress) {}

void WAVConversion::Run(QStringList const& files, bool removingPhaseShift) {
  cancelled = false;
  progress.StartConversion(static_cast<int>(files.size()), removingPhaseShift);
  try {
    for (int index = 0; index < files.size() && !cancelled; ++index) ConvertOne(index, files[index]);
  } catch (...) {
    progress.EndConversion();
    throw;
  }
  progress.EndConversion();
}

void WAVConversion::ConvertOne(int index, QString const& file) {
  QString const name = QFileInfo(file).fileName();
  progress.StartFile(index, name);
  QByteArray const path = file.toUtf8();
  std::optional<std::string> message;
  running = true;
  // The engine's message is copied on the worker: its buffer is the
  // engine's, reused by its next call.
  HostApplication_ns::RunInBackground([&] {
    if (char const* failure = convert(path.constData())) message = failure;
  });
  running = false;
  progress.EndFile(StatusText(name, message));
  // A message after a cancel is the cancel's own, not a failure to show.
  if (message && !cancelled) HostApplication_ns::RaiseIfEngineFailed(message->c_str());
}

void WAVConversion::Cancel() {
  if (cancelled) return;
  cancelled = true;
  if (running) cancel();
}

}  // namespace Commands_ns::Private_ns
