// "File summary": what the engine reports about the opened tape.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;

namespace MainWindow_ns {

class FileSummaryPage : public QWidget {
 public:
  explicit FileSummaryPage(QWidget* parent);

  // The twelve summary texts, by index: 0 is the path (the memo), 5 the
  // polarity sentence (a value without a caption).
  static constexpr int TextCount = 12;
  static constexpr int PulsesIndex = 4;
  static constexpr int SamplesIndex = 2;
  struct Pair {
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
  };
  Pair const& PairOf(int index) const;
  void ShowPath(QString const& path);
  void ShowText(int index, QString const& text);
  void Clear();

  QPlainTextEdit* inputFileMemo;
  QLabel* polarityLabel;
  QLabel* obsoleteInformationLabel;

 private:
  std::array<Pair, TextCount> pairs;
};

}  // namespace MainWindow_ns
