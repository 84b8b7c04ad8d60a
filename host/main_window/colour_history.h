// Undo and redo of the colouring commands. A step holds only the colours a
// command replaced, as runs over the stretches it changed, so that its size
// follows the change, not the tape. Undoing swaps a step's runs with the
// colours now there, so the same runs then redo it.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "main_window/chart_series.h"

namespace MainWindow_ns {

class ColourHistory {
 public:
  // A command's changes make one step, from Begin to End; nested pairs make
  // one step of the outermost.
  void Begin();
  // Called before the colours of [first, end) change. Inside a step they are
  // kept; outside one, the change belongs to no step: redo is forgotten and
  // no step leads back to the colours of the file any more.
  void BeforeChange(PulseSeries const& pulses, std::int64_t first, std::int64_t end);
  // Ends the step, named as its command reported it; a step that changed
  // nothing is dropped. A new step forgets what could be redone.
  void End(QString const& description);

  // Each returns the name of the step undone (redone), none when none is.
  std::optional<QString> Undo(PulseSeries& pulses);
  std::optional<QString> Redo(PulseSeries& pulses);
  bool CanUndo() const { return done > 0; }
  bool CanRedo() const { return done < steps.size(); }

  // Forgets every step (another tape); its colours are the file's.
  void Clear();
  // The colours now are the colours of the file (just written or read);
  // inside a step, once the step has ended.
  void MarkSettled();
  // Whether undoing or redoing has come back to the colours of the file.
  bool IsSettled() const { return settledAt == done; }

  // The bytes the steps keep, for measuring.
  std::size_t MemoryBytes() const;

 private:
  // 8 bytes: a longer run is kept as several.
  struct Run {
    std::int32_t colour;
    std::uint32_t length;
  };
  struct Stretch {
    std::int64_t first;
    std::int64_t end;
    std::vector<Run> runs;
  };
  struct Step {
    QString description;
    std::vector<Stretch> stretches;  // in the order changed
  };

  static void SwapColours(PulseSeries& pulses, Stretch& stretch);
  void ForgetRedo();

  std::vector<Step> steps;
  std::size_t done = 0;  // steps [0, done) can be undone, the rest redone
  std::optional<std::size_t> settledAt = 0;
  Step open;
  int depth = 0;
  bool settledInStep = false;
};

}  // namespace MainWindow_ns
