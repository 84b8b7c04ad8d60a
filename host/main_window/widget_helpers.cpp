#include "main_window/widget_helpers.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace MainWindow_ns {

QPushButton* MakeButton(QString const& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setAutoDefault(false);
  return button;
}

QLabel* MakeAlertLabel(QString const& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(palette);
  return label;
}

QLabel* MakeNote(QString const& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setWordWrap(true);
  return label;
}

QFrame* MakeSeparator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QPlainTextEdit* MakeFixedTextView(QWidget* parent) {
  auto* view = new QPlainTextEdit(parent);
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return view;
}

QPushButton* AddWideButton(QLayout* layout, QWidget* parent, char const* caption) {
  QPushButton* button = MakeButton(QString::fromUtf8(caption), parent);
  button->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
  layout->addWidget(button);
  return button;
}

void ShowValue(QLabel& label, QString const& text) {
  label.setText(text);
  label.setToolTip(text);
}

}  // namespace MainWindow_ns
