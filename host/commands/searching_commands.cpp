#include "commands/searching_commands.h"

#include <QLineEdit>

#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"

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
std::int64_t BoundInBox(QLineEdit const& box) {
  return static_cast<std::int16_t>(MainWindow_ns::NumberInBox(box));
}

}  // namespace

void FindPulseCommand::DoExecute() {
  auto const& page = window.Searcher();
  ShowFound(window, entry(FirstPointOfNextPage(window), BoundInBox(*page.searchingSmallerThanMaskEdit),
                          BoundInBox(*page.searchingGreaterThanMaskEdit)));
}

void FindGapCommand::DoExecute() { ShowFound(window, entry(FirstPointOfNextPage(window))); }

}  // namespace Commands_ns::Private_ns
