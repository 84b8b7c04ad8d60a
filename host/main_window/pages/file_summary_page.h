// "File summary": what the engine reports about the opened tape.
#pragma once

#include <QStringList>

#include <array>

#include "main_window/pages/page.h"

class QLabel;
class QPlainTextEdit;

namespace MainWindow_ns {

class FileSummaryPage : public Page {
  Q_OBJECT

 public:
  explicit FileSummaryPage(QWidget* parent);

  // The twelve summary texts, by index: 0 is the path (the memo), 5 the
  // polarity sentence (a value without a caption). An empty text leaves
  // its line hidden.
  static constexpr int TextCount = 12;
  static constexpr int PulsesIndex = 4;
  static constexpr int SamplesIndex = 2;
  void ShowFileInfo(QStringList const& texts, bool obsoleteInformation);
  // The text shown at this index (empty when none is).
  QString Text(int index) const;
  void Clear();

 private:
  struct Pair {
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
  };
  Pair const& PairOf(int index) const;
  void ShowPath(QString const& path);
  void ShowText(int index, QString const& text);

  QPlainTextEdit* inputFileMemo;
  QLabel* polarityLabel;
  QLabel* obsoleteInformationLabel;
  std::array<Pair, TextCount> pairs;
};

}  // namespace MainWindow_ns
