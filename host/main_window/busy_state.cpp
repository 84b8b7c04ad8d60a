#include "main_window/busy_state.h"

namespace MainWindow_ns {

void BusyState::Enter(QWidget& root, QWidget* stayActive) {
  // A command that narrows the busy state to its Cancel enters again.
  if (busy) Leave();
  busy = true;
  if (stayActive == nullptr || !root.isAncestorOf(stayActive)) {
    Disable(&root);
    return;
  }
  // From the control up to root, every sibling of the way goes off.
  for (QWidget* kept = stayActive; kept != &root; kept = kept->parentWidget())
    for (QObject* sibling : kept->parentWidget()->children()) {
      auto* widget = qobject_cast<QWidget*>(sibling);
      if (widget != nullptr && widget != kept && !widget->isWindow()) Disable(widget);
    }
}

void BusyState::Leave() {
  for (QPointer<QWidget> const& widget : disabled)
    if (widget) widget->setEnabled(true);
  disabled.clear();
  busy = false;
}

void BusyState::Disable(QWidget* widget) {
  if (widget->testAttribute(Qt::WA_ForceDisabled)) return;
  widget->setEnabled(false);
  disabled.emplace_back(widget);
}

}  // namespace MainWindow_ns
