#include "main_window/pages/page.h"

#include <QAbstractButton>
#include <QPushButton>

#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

void Page::SetTapeControlsEnabled(bool /*enabled*/) {}

void Page::Runs(QAbstractButton* button, Commands_ns::CommandIndex index) {
  connect(button, &QAbstractButton::clicked, this, [this, index] { emit commandRequested(index); });
}

std::vector<QPushButton*> Page::AddCommandButtons(QLayout* layout, QWidget* parent,
                                                  std::span<CommandButton const> buttons) {
  std::vector<QPushButton*> added;
  for (CommandButton const& button : buttons) {
    added.push_back(Named(AddWideButton(layout, parent, button.caption), button.name));
    Runs(added.back(), button.command);
  }
  return added;
}

}  // namespace MainWindow_ns
