// Small makers for the controls every page uses.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class QGroupBox;
class QFrame;
class QLayout;

namespace MainWindow_ns {

QPushButton* MakeButton(QString const& caption, QWidget* parent);
// A red bold label for states that must catch the eye ("LOADING DATA").
QLabel* MakeAlertLabel(QString const& caption, QWidget* parent);
// A label that wraps long notes instead of widening the page.
QLabel* MakeNote(QString const& caption, QWidget* parent);
QFrame* MakeSeparator(QWidget* parent);
// A button with a long left-aligned caption, added to layout.
QPushButton* AddWideButton(QLayout* layout, QWidget* parent, char const* caption);

}  // namespace MainWindow_ns
