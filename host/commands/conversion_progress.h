// What a WAV conversion shows while it runs. All calls come on the GUI
// thread: the phase shift removal's steps reach the display through the
// window's callbacks, not through this interface.
#pragma once

#include <QString>

namespace Commands_ns {

class ConversionProgressInterface {
 public:
  virtual ~ConversionProgressInterface() = default;
  // A conversion of this many files begins; each file's phase shift
  // removal is shown when it is asked for.
  virtual void StartConversion(int files, bool removingPhaseShift) = 0;
  // The file at this index (from 0) is being converted.
  virtual void StartFile(int index, QString const& name) = 0;
  // The file being converted is done with, with this status.
  virtual void EndFile(QString const& status) = 0;
  virtual void EndConversion() = 0;
};

}  // namespace Commands_ns
