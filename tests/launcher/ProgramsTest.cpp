/*
 * Runs the built programs as separate processes and judges them by exit code, output and error
 * text. Execute starts a program from the test binary's own folder, hands it the fixture's
 * temporary data folder and waits for its end; Settings supplies arguments that point to a
 * settings file in that same folder. The display variables are removed, so the app ends with a
 * message at the latest when it looks for a display, while the driver carries out its commands
 * without one.
 */
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "tests/support/headless/Printers.h"

namespace brenzo {
namespace {

using testing::HasSubstr;

struct Outcome {
  int exitCode;
  QByteArray output;
  std::string errors;
};

class Programs : public testing::Test {
 protected:
  // All input is written up front and the channel closed, so a program reading commands sees the
  // end of input and can finish. The wait has no time limit. The data folder comes first, which
  // lets a second --data-dir in the arguments override it.
  Outcome Execute(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    auto environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + '/' + program,
                  QStringList{"--data-dir", folder.path()} + arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError().toStdString()};
  }

  // The file is named after a hash of its content, so different settings in one test do not
  // overwrite each other. The table of cases relies on this, as its files are all written before
  // the first run.
  QStringList Settings(const QByteArray& json) {
    const QString file = folder.filePath(QString::number(qHash(json)) + ".json");
    Files::Write(file, json);
    return {"--settings", file};
  }

  QTemporaryDir folder;
};

TEST_F(Programs, TheAppSaysWhatIsWrongAndFails) {
  const std::pair<QStringList, const char*> cases[] = {
      {{"--colour"}, "Unknown option 'colour'"},
      {{"stray"}, "unexpected argument stray"},
      {{"--settings", "/no/such/file"}, "cannot read the settings file"},
      {Settings("{"), "is not JSON"},
      {Settings(R"({"Portrait": true})"), R"(there is no setting "Portrait")"},
      {Settings(R"({"DeviceApiLevel": "28"})"), "must be a number"},
      {Settings(R"({"DevicePlatform": "Toaster"})"), R"(must be "Android" or "iOS")"},
      {{}, "there is no display"},
  };
  for (const auto& [arguments, message] : cases) {
    const Outcome outcome = Execute("brenzo", arguments);
    EXPECT_NE(outcome.exitCode, 0) << message;
    EXPECT_THAT(outcome.errors, HasSubstr(message));
  }
  EXPECT_TRUE(Execute("brenzo", {"--help"}).output.contains("--data-dir"));
}

TEST_F(Programs, TheDataFolderThatTheAppMakesIsTheOwnersAlone) {
  const QString made = folder.filePath("new/brenzo");
  // The last of two is taken, and the folder is made before the display is looked for.
  EXPECT_THAT(Execute("brenzo", {"--data-dir", made}).errors, HasSubstr("there is no display"));
  const QFile::Permissions others =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_TRUE(QFileInfo(made).isDir());
  // The mask leaves out the owner's bits, so a single permission for group or others is enough to
  // fail.
  EXPECT_EQ(QFile::permissions(made) & others, QFile::Permissions());
}

TEST_F(Programs, TheDriverAnswersEachCommandWithOneLine) {
  // With no backend to reach, the app says so in its error view.
  const Outcome outcome = Execute("brenzo-drive", Settings(R"({"LocalServerUrl": "http://127.0.0.1:1"})"),
                                  "until InfoMessageText\nwait 1\ntree\ntap BrenzoOnBoardingScreen\ntap CloseButton\n"
                                  "tap CloseButton\npref missing\ndance\nshot " +
                                      folder.filePath("shot.png").toUtf8() + '\n');
  std::vector<bool> answers;
  for (const QByteArray& line : outcome.output.trimmed().split('\n')) {
    // A line that is not a JSON object with a true "ok" counts as false, so stray output would
    // also upset the list.
    answers.push_back(QJsonDocument::fromJson(line).object().value("ok").toBool());
  }
  // Nine commands give nine answers. The onboarding screen cannot be tapped, the second tap on
  // CloseButton finds it gone, and "dance" is no command; a missing preference still counts as
  // answered.
  EXPECT_THAT(answers, testing::ElementsAre(true, true, true, false, true, false, true, false, true));
  EXPECT_TRUE(outcome.output.contains(R"("text":"Please check your internet connection")"));
  EXPECT_TRUE(Files::Read(folder.filePath("shot.png")));
}

}  // namespace
}  // namespace brenzo
