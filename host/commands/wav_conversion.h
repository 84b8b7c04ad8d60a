// Converting a list of WAV files one after the other, each on a worker
// thread while the window goes on painting, with a Cancel the GUI thread
// may ask for at any time.
#pragma once

#include <QStringList>

#include <functional>

#include "commands/conversion_progress.h"

namespace Commands_ns::Private_ns {

class WAVConversion {
 public:
  // Converts one file (a UTF-8 path), on the worker: null on success, else
  // the engine's message.
  using ConvertFile = std::function<char const*(char const* wavPath)>;
  // Asks the running conversion to stop; called on the GUI thread.
  using CancelConversion = std::function<void()>;

  WAVConversion(ConvertFile convert, CancelConversion cancel, ConversionProgressInterface& progress);

  // Converts the files in order. A failure stops the rest and is raised
  // with the engine's message; after a cancel the rest are left alone and
  // nothing is raised. The progress is ended either way.
  void Run(QStringList const& files, bool removingPhaseShift);
  // Stops the conversion: the running file is cancelled, no other starts.
  void Cancel();
  bool Cancelled() const { return cancelled; }

 private:
  void ConvertOne(int index, QString const& file);

  ConvertFile convert;
  CancelConversion cancel;
  ConversionProgressInterface& progress;
  bool cancelled = false;
  bool running = false;  // a file is on the worker
};

}  // namespace Commands_ns::Private_ns
