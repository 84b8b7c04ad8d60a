#include "commands/searching_commands.h"

#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

namespace {

std::int64_t FirstPointOfNextPage(MainWindow_ns::MainWindow const& window) {
  return window.FirstPointOfPage() + Charts_ns::BarsPerPage;
}

void ShowFound(MainWindow_ns::MainWindow& window, PointSearchResult const& found) {
  HostApplication_ns::RaiseIfEngineFailed(found.errorMessage);
  window.ShowPageOfPoint(found.point);
}

// The bounds are taken as 16-bit values, as the finder's interface has them.
std::int64_t AsBound(std::int64_t entered) { return static_cast<std::int16_t>(entered); }

}  // namespace

void FindPulseCommand::DoExecute() {
  auto const& page = window.Searcher();
  ShowFound(window, entry(FirstPointOfNextPage(window), AsBound(page.LowerBound()), AsBound(page.UpperBound())));
}

void FindGapCommand::DoExecute() { ShowFound(window, entry(FirstPointOfNextPage(window))); }

}  // namespace Commands_ns::Private_ns
