// Recordings in the WAV layouts beyond 16-bit mono, converted through the
// window by the real engine and the real converter, with and without the
// phase shift removal: each gives the tape the same square wave in 16-bit
// mono gives.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "tape_generator.h"
#include "test_signals.h"
#include "wav_writer.h"
#include "window_driver.h"

using namespace HostTest_ns;

namespace {

// Half a second of a 1102 Hz square wave at 44100 Hz: about 1100 pulses.
std::vector<double> const Recording = TestSupport_ns::SquareWave(std::vector<double>(1102, 20.0), 0.8);
QString const Signature = QStringLiteral("Layouts");

}  // namespace

Q_DECLARE_METATYPE(TestSupport_ns::WavLayout)

class WavLayoutsTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  std::unique_ptr<ModalResponder> responder;
  std::unique_ptr<MainWindow_ns::MainWindow> window;
  QStringList refusals;  // the messages of the last conversion

  // Converts the recording written in the layout and opens the result:
  // the pulses it holds.
  std::int64_t ConvertedPulses(TestSupport_ns::WavLayout const& layout, bool removePhaseShift) {
    TapeGenerator_ns::TemporaryDirectory own;
    TestSupport_ns::WriteWav(own.File("layout.wav"), Recording, layout);
    ConvertThroughPage(*window, *responder, own.File("layout.wav"), removePhaseShift, Signature);
    refusals = responder->TakeMessages();
    if (!refusals.isEmpty()) return -1;
    responder->QueueFiles({QString::fromStdString(own.File("layout.csw"))});
    Click(Button(*window, "openCSWOrTAPFileButton"));
    if (Label(window->Summary(), "summaryValue8")->text() != Signature) return -2;
    return window->Pulses().Count();
  }

 private slots:
  void init() {
    responder = std::make_unique<ModalResponder>();
    window = WindowWithEngine();
  }
  void cleanup() {
    window.reset();
    QCOMPARE(responder->TakeMessages(), QStringList());
  }

  void each_layout_converts_as_16_bit_mono_does_data() {
    QTest::addColumn<TestSupport_ns::WavLayout>("layout");
    QTest::addColumn<bool>("removePhaseShift");
    TestSupport_ns::WavLayout const stereo24{.channels = 2, .bitsPerSample = 24};
    TestSupport_ns::WavLayout const float32{.bitsPerSample = 32, .floatSamples = true};
    QTest::newRow("stereo 24-bit") << stereo24 << false;
    QTest::newRow("stereo 24-bit, removing the phase shift") << stereo24 << true;
    QTest::newRow("32-bit float") << float32 << false;
    QTest::newRow("32-bit float, removing the phase shift") << float32 << true;
  }

  void each_layout_converts_as_16_bit_mono_does() {
    QFETCH(TestSupport_ns::WavLayout, layout);
    QFETCH(bool, removePhaseShift);
    std::int64_t const expected = ConvertedPulses({}, removePhaseShift);
    QVERIFY2(expected > 1000, qPrintable(QString::number(expected)));
    std::int64_t const converted = ConvertedPulses(layout, removePhaseShift);
    QVERIFY2(
        converted > 0,
        qPrintable(QStringLiteral("not converted or not the file converted: %1").arg(refusals.join(QLatin1Char(' ')))));
    QVERIFY2(std::abs(converted - expected) <= 2,
             qPrintable(QStringLiteral("%1 pulses, %2 from 16-bit mono").arg(converted).arg(expected)));
  }
};

QTEST_MAIN(WavLayoutsTest)
#include "wav_layouts_test.moc"
