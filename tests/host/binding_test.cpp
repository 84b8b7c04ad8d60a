// The binding's failure paths, each in its own process: the message the
// user sees (with its full stop) and the exit code 0.
#include <QtTest>

#include "run_program.h"

namespace {

// What the probe runs with: offscreen, and (in sanitizer builds) without
// reports of the font cache that exit() leaves behind.
std::vector<std::string> const ProbeEnvironment{
    "QT_QPA_PLATFORM=offscreen", "LSAN_OPTIONS=suppressions=" HOST_TEST_SOURCE_DIR "/lsan_suppressions.txt"};

std::string FakeEngine(char const* name) {
  return std::string(HOST_TEST_BINARY_DIR) + "/fake_engines/lib" + name + ".so";
}

}  // namespace

class BindingTest : public QObject {
  Q_OBJECT

 private slots:
  void failure_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("expectedOutput");
    std::string const missing = std::string(HOST_TEST_BINARY_DIR) + "/fake_engines/libNoSuchEngine.so";
    QTest::newRow("missing library") << QString::fromStdString(missing)
                                     << QString::fromStdString("message: Cannot load " + missing + ".\n");
    std::string const wrongMinor = FakeEngine("fake_engine_wrong_minor");
    QTest::newRow("version 44.1") << QString::fromStdString(wrongMinor)
                                  << QString::fromStdString("message: Wrong version of " + wrongMinor + ".\n");
    std::string const withoutLast = FakeEngine("fake_engine_without_last_entry");
    QTest::newRow("last entry point missing")
        << QString::fromStdString(withoutLast)
        << QString::fromStdString("message: Could not find required function TimeQuerierFindPointAtSample in " +
                                  withoutLast + ".\n");
    std::string const withoutEntryPoints = FakeEngine("fake_engine_without_entry_points");
    QTest::newRow("no entry points")
        << QString::fromStdString(withoutEntryPoints)
        << QString::fromStdString("message: Could not find required function TapeInformationProcessFileOpening in " +
                                  withoutEntryPoints + ".\n");
    QTest::newRow("engine refuses the host") << QString::fromStdString(FakeEngine("fake_engine_refusing"))
                                             << QStringLiteral("message: No room for this host.\n");
  }

  void failure() {
    QFETCH(QString, library);
    QFETCH(QString, expectedOutput);
    auto const run = TestSupport_ns::RunProgram(std::string(HOST_TEST_BINARY_DIR) + "/binding_probe",
                                                {library.toStdString()}, ProbeEnvironment);
    QCOMPARE(QString::fromStdString(run.standardOutput), expectedOutput);
    QCOMPARE(run.exitCode, 0);
  }

  void complete_engine_binds() {
    auto const run = TestSupport_ns::RunProgram(std::string(HOST_TEST_BINARY_DIR) + "/binding_probe",
                                                {FakeEngine("fake_engine_complete")}, ProbeEnvironment);
    QCOMPARE(QString::fromStdString(run.standardOutput), QStringLiteral("bound\n"));
    QCOMPARE(run.exitCode, 3);
  }
};

QTEST_MAIN(BindingTest)
#include "binding_test.moc"
