// Small makers for the controls every page uses.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class QGroupBox;
class QFrame;
class QLayout;
class QPlainTextEdit;

namespace MainWindow_ns {

QPushButton* MakeButton(QString const& caption, QWidget* parent);
// A red bold label for states that must catch the eye ("LOADING DATA").
QLabel* MakeAlertLabel(QString const& caption, QWidget* parent);
// A label that wraps long notes instead of widening the page.
QLabel* MakeNote(QString const& caption, QWidget* parent);
QFrame* MakeSeparator(QWidget* parent);
// A value shown in a label, whole in its tooltip too, for when the window is
// too narrow for it.
void ShowValue(QLabel& label, QString const& text);
// A read-only text view in the fixed-width font, lines unwrapped (lists, hex).
QPlainTextEdit* MakeFixedTextView(QWidget* parent);
// A button with a long left-aligned caption, added to layout.
QPushButton* AddWideButton(QLayout* layout, QWidget* parent, char const* caption);
// Gives a control the name it is found by (QObject::findChild) from outside
// its page, as tests do; returns it.
template <typename Control>
Control* Named(Control* control, char const* name) {
  control->setObjectName(QLatin1String(name));
  return control;
}

}  // namespace MainWindow_ns
