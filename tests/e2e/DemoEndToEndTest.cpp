#include "DemoPrograms.h"
#include "RunningProgram.h"
#include "SceneRecord.h"
#include "support/TestBroker.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace gs {
namespace {

using test::Scene;

constexpr int kWaitLimitMs = 180000; // a bound against hanging, not a speed requirement

// A part of the story the guest must see, recognised in one scene.
struct Stage {
    const char* what;
    std::function<bool(const Scene&)> seen;
};

// The design may upper-case the names.
std::function<bool(const Scene&)> showsPosition(const char* name) {
    return [name = QString::fromUtf8(name)](const Scene& scene) {
        return scene.texts(QStringLiteral("orderLineName")).contains(name, Qt::CaseInsensitive);
    };
}

std::function<bool(const Scene&)> shows(const char* name) {
    return [name = QString::fromLatin1(name)](const Scene& scene) { return scene.shows(name); };
}

// The built-in scenario as the guest sees it, in order.
const std::vector<Stage>& story() {
    static const std::vector<Stage> stages{
        {"the idle slideshow", shows("idlePager")},
        {"the guest at the counter with the loyalty QR code",
         [](const Scene& scene) {
             return scene.shows(QStringLiteral("anonymQr")) && !scene.shows(QStringLiteral("orderLineName"));
         }},
        {"the cappuccino", showsPosition("Капучино 0,3 л")},
        {"the croissants", showsPosition("Круассан с миндалём")},
        {"the combo with its side", showsPosition("Картофель фри")},
        {"the lemonade", showsPosition("Лимонад «Маракуйя» 0,4 л")},
        {"the cheesecake", showsPosition("Чизкейк «Нью-Йорк»")},
        {"the known client with her picture", shows("profilePicture")},
        {"the total after the discount and the points",
         [](const Scene& scene) {
             return scene.texts(QStringLiteral("summaryTotal")) == QStringList{QStringLiteral("1\u00A0555 ₽")};
         }},
        {"the payment dialog", shows("dialogPayment")},
        {"the bonus points earned", shows("paymentPoints")},
        {"the idle slideshow again", shows("idlePager")},
    };
    return stages;
}

// How much of the story the scenes from `from` on show, in order: the number of stages seen.
std::size_t storySeen(const std::vector<Scene>& scenes, std::size_t from) {
    std::size_t stage = 0;
    for (std::size_t i = from; i < scenes.size() && stage < story().size(); ++i)
        if (story()[stage].seen(scenes[i])) ++stage;
    return stage;
}

// Waits for the whole story in the scenes written after the first `from`; on failure, names the part
// that never came.
::testing::AssertionResult playsTheStory(const QString& sceneLog, std::size_t from,
                                         const test::RunningProgram& display) {
    std::size_t seen = 0;
    std::size_t scenes = 0;
    // The checks below say what was missing when the wait ran out.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const std::vector<Scene> written = test::readScenes(sceneLog);
            scenes = written.size();
            seen = storySeen(written, from);
            return seen == story().size() || !display.isRunning();
        },
        kWaitLimitMs));
    if (seen == story().size()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the display never showed " << story()[seen].what << " in "
                                         << scenes - std::min(scenes, from) << " scenes"
                                         << (display.isRunning() ? "" : " (it ended)") << "; its log ends with:\n"
                                         << display.lines().mid(display.lines().size() - 30).join('\n').toStdString();
}

std::function<bool(const QString&)> containing(const char* text) {
    return [text = QString::fromUtf8(text)](const QString& line) { return line.contains(text); };
}

TEST(DemoEndToEnd, TheScenarioPlaysOnTheRealProgramFaultsAreAnsweredAndABrokerRestartIsSurvived) {
    if (const auto why = test::TestBroker::whyItCannotBeDriven()) GTEST_SKIP() << *why;
    QTemporaryDir home;
    test::RunningProgram simulator(QStringLiteral(GS_SIMULATOR_PROGRAM),
                                   test::simulatorArguments({QStringLiteral("--step-time"), QStringLiteral("1500")}),
                                   QProcessEnvironment::systemEnvironment());
    const QString payload = simulator.waitForValue(QStringLiteral("Pairing payload: "));
    ASSERT_FALSE(payload.isEmpty()) << simulator.lines().join('\n').toStdString();
    const QString url =
        simulator.waitForValue(QStringLiteral("Terminal simulator: auth, payloads and terminals services on "));

    const QString sceneLog = home.filePath(QStringLiteral("scenes.jsonl"));
    QProcessEnvironment environment = test::displayEnvironment(home.filePath(QStringLiteral("home")), url);
    environment.insert(QStringLiteral("GUEST_SCREEN_SCENE_LOG"), sceneLog);
    test::RunningProgram display(QStringLiteral(GS_DISPLAY_PROGRAM), {payload}, environment);
    ASSERT_TRUE(playsTheStory(sceneLog, 0, display));

    // Each fault the terminal commits is answered by its own line in the display's log.
    struct Fault {
        const char* command;
        const char* displayLine;
    };
    const std::vector<Fault> faults{
        {"o", "Игнор старого сообщения."},
        {"f", "Игнор сообщения с подозрительным createdAt из будущего"},
        {"t", "Игнор сообщения от другого терминала."},
        {"m", "Failed decode payload ["},
        {"p 4321", "\"settings_pin\":\"******\""},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.command);
        const qsizetype from = display.lines().size();
        simulator.write(QString::fromUtf8(fault.command));
        EXPECT_GE(display.waitForLine(containing(fault.displayLine), from), 0);
    }
    // Quoted, as a JSON value would carry it: four bare digits turn up by chance in ids and times.
    const QString pinText = QStringLiteral("\"4321\"");
    EXPECT_TRUE(display.lines().filter(pinText).isEmpty())
        << "the new PIN was logged: " << display.lines().filter(pinText).join('\n').toStdString();
    EXPECT_FALSE(simulator.lines().join('\n').contains(pinText)) << "the new PIN was printed";

    // A broker restart in the middle of the story: the display reconnects and the story goes on.
    const std::size_t scenesBefore = test::readScenes(sceneLog).size();
    const qsizetype logBefore = display.lines().size();
    simulator.write(QStringLiteral("r"));
    EXPECT_GE(simulator.waitForLine(containing("Broker restarted: ")), 0) << simulator.lines().join('\n').toStdString();
    EXPECT_GE(display.waitForLine(containing("полный реконнект успешен"), logBefore, kWaitLimitMs), 0);
    EXPECT_TRUE(playsTheStory(sceneLog, scenesBefore, display));
}

} // namespace
} // namespace gs
