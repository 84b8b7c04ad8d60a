#include "commands/searching_commands.h"

#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

namespace {

std::int64_t FirstPointOfNextPage(MainWindow_ns::MainWindow const& window) {
  return window.FirstPointOfPage() + Charts_ns::BarsPerPage;
}

// Shows the page of the point found and says where the search landed.
void ShowFound(MainWindow_ns::MainWindow& window, PointSearchResult const& found, QString const& what) {
  HostApplication_ns::RaiseIfEngineFailed(found.errorMessage);
  window.ShowPageOfPoint(found.point);
  window.ReportOutcome(
      QStringLiteral("%1 at pulse %2, page %3").arg(what).arg(found.point).arg(window.PulsesPage().CurrentPage()));
}

// The bounds are taken as 16-bit values, as the finder's interface has them.
std::int64_t AsBound(std::int64_t entered) { return static_cast<std::int16_t>(entered); }

}  // namespace

void FindPulseCommand::DoExecute() {
  auto const& page = window.Searcher();
  std::int64_t const lower = AsBound(page.LowerBound());
  std::int64_t const upper = AsBound(page.UpperBound());
  ShowFound(window, entry(FirstPointOfNextPage(window), lower, upper),
            QStringLiteral("Next pulse shorter than %1 or longer than %2 samples").arg(lower).arg(upper));
}

void FindGapCommand::DoExecute() { ShowFound(window, entry(FirstPointOfNextPage(window)), QStringLiteral("Next gap")); }

}  // namespace Commands_ns::Private_ns
