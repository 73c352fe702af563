#include "config/InstallationSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    QString writeIni(const QByteArray& text) {
        const QString path = dir.filePath("guest-screen.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(SettingsTest, DefaultsThenFileThenEnvironment) {
    const InstallationSettings defaults = InstallationSettings::load({}, QProcessEnvironment());
    EXPECT_EQ(defaults.authPassword, "Tz!8wRk~2Hy5Vb?N3e");
    EXPECT_EQ(defaults.logPushPassword, "Hv3KdTz8pWn2Lqe");
    EXPECT_EQ(defaults.settingsPin, "6058");
    EXPECT_TRUE(defaults.logToStderr);

    const QString ini = writeIni("auth_base_url=https://auth.example.test\nsettings_pin=1234\nlog_to_stderr=off\n");
    QProcessEnvironment env;
    env.insert("GUEST_SCREEN_SETTINGS_PIN", "9999");
    env.insert("GUEST_SCREEN_HOME", "/tmp/gs-home");
    const InstallationSettings s = InstallationSettings::load(ini, env);
    EXPECT_EQ(s.authBaseUrl, "https://auth.example.test");
    EXPECT_EQ(s.settingsPin, "9999");
    EXPECT_EQ(s.home, "/tmp/gs-home");
    EXPECT_FALSE(s.logToStderr);
}

TEST_F(SettingsTest, AWrongFormStopsWithTheFileAndTheKeyNamedButNeverTheValue) {
    struct Case {
        QByteArray ini;
        const char* envName;
        const char* envValue;
        std::string mustMention;
        std::string secret;
    };
    const std::vector<Case> cases{
        {"terminals_base_url=ftp://x\n", nullptr, nullptr, "terminals_base_url", "ftp://x"},
        {"log_to_stderr=maybe\n", nullptr, nullptr, "log_to_stderr", "maybe"},
        {"settings_pin=12a4\n", nullptr, nullptr, "settings_pin", "12a4"},
        {"unknown_key=1\n", nullptr, nullptr, "unknown_key", "=1"},
        {"", "GUEST_SCREEN_PAYLOADS_BASE_URL", "not a url", "GUEST_SCREEN_PAYLOADS_BASE_URL", "not a url"},
        {"error_tracking_dsn=\"https://pubkey:dsn-secret@/1\"\n", nullptr, nullptr, "error_tracking_dsn", "dsn-secret"},
        {"window=big\n", nullptr, nullptr, "key 'window': expected fullscreen or WIDTHxHEIGHT", "big"},
        {"", "GUEST_SCREEN_WINDOW", "1280*800", "GUEST_SCREEN_WINDOW", "1280*800"},
        {"", "GUEST_SCREEN_LOG_PUSH_BASE_URL", "ftp://pusher:push-secret@logs.example.test", "LOG_PUSH_BASE_URL",
         "push-secret"},
    };
    for (const Case& c : cases) {
        const QString ini = writeIni(c.ini);
        QProcessEnvironment env;
        if (c.envName) env.insert(c.envName, c.envValue);
        try {
            InstallationSettings::load(ini, env);
            ADD_FAILURE() << "accepted " << c.ini.toStdString();
        } catch (const SettingsError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.mustMention), std::string::npos) << message;
            EXPECT_EQ(message.find(c.secret), std::string::npos) << message;
            if (!c.envName) {
                EXPECT_NE(message.find("guest-screen.ini"), std::string::npos) << message;
            }
        }
    }
}

TEST_F(SettingsTest, TheWindowIsFullScreenByDefaultOrAResizableWindowOfTheGivenSize) {
    EXPECT_FALSE(InstallationSettings::load({}, QProcessEnvironment()).windowSize.isValid());
    struct Case {
        const char* text;
        std::optional<QSize> size; // none: refused
    };
    const std::vector<Case> cases{
        {"fullscreen", QSize()},        {"FullScreen", QSize()},      {"1280x800", QSize(1280, 800)},
        {" 800X600 ", QSize(800, 600)}, {"99999x1", QSize(99999, 1)}, {"0x800", std::nullopt},
        {"1280x", std::nullopt},        {"-1x5", std::nullopt},       {"100000x800", std::nullopt},
        {"1280x800x2", std::nullopt},   {"", std::nullopt},           {"１２x３", std::nullopt},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        env.insert("GUEST_SCREEN_WINDOW", QString::fromUtf8(c.text));
        try {
            const QSize size = InstallationSettings::load({}, env).windowSize;
            ASSERT_TRUE(c.size.has_value()) << "accepted " << c.text;
            EXPECT_EQ(size, *c.size) << c.text;
        } catch (const SettingsError& e) {
            EXPECT_FALSE(c.size.has_value()) << c.text << ": " << e.what();
        }
    }
}

TEST_F(SettingsTest, TheLanguageIsRussianByDefaultOrALowerCasedLanguageCode) {
    EXPECT_EQ(InstallationSettings::load({}, QProcessEnvironment()).language, "ru");
    EXPECT_EQ(InstallationSettings::load(writeIni("language=EN\n"), QProcessEnvironment()).language, "en");
    struct Case {
        const char* text;
        const char* language; // none: refused
    };
    const std::vector<Case> cases{
        {"en", "en"},
        {" De ", "de"},
        {"pt-BR", "pt-br"},
        {"zh-hant", "zh-hant"},
        {"fil", "fil"},
        {"e", nullptr},
        {"", nullptr},
        {"english", nullptr},
        {"en_US", nullptr},
        {"en-", nullptr},
        {"../ru", nullptr},
        {"ру", nullptr},
        {"en-toolongregion", nullptr},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        env.insert("GUEST_SCREEN_LANGUAGE", QString::fromUtf8(c.text));
        try {
            const QString language = InstallationSettings::load({}, env).language;
            ASSERT_NE(c.language, nullptr) << "accepted " << c.text;
            EXPECT_EQ(language, QString::fromLatin1(c.language)) << c.text;
        } catch (const SettingsError& e) {
            EXPECT_EQ(c.language, nullptr) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("GUEST_SCREEN_LANGUAGE"), std::string::npos) << e.what();
        }
    }
}

TEST_F(SettingsTest, TheTextScaleIsOneByDefaultOrANumberFromOneToOnePointSix) {
    EXPECT_EQ(InstallationSettings::load({}, QProcessEnvironment()).textScale, 1.0);
    EXPECT_EQ(InstallationSettings::load(writeIni("text_scale=1.4\n"), QProcessEnvironment()).textScale, 1.4);
    struct Case {
        const char* text;
        std::optional<double> scale; // none: refused
    };
    const std::vector<Case> cases{
        {"1", 1.0},
        {"1.0", 1.0},
        {" 1.25 ", 1.25},
        {"1.6", 1.6},
        {"1.600000", 1.6},
        {"0.9", std::nullopt},
        {"1.61", std::nullopt},
        {"2", std::nullopt},
        {"", std::nullopt},
        {"1,4", std::nullopt},
        {"1e0", std::nullopt},
        {"nan", std::nullopt},
        {"-1.2", std::nullopt},
        {"large", std::nullopt},
        {"1.4.1", std::nullopt},
        {"١٫٤", std::nullopt},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env;
        env.insert("GUEST_SCREEN_TEXT_SCALE", QString::fromUtf8(c.text));
        try {
            const double scale = InstallationSettings::load({}, env).textScale;
            ASSERT_TRUE(c.scale.has_value()) << "accepted " << c.text;
            EXPECT_EQ(scale, *c.scale) << c.text;
        } catch (const SettingsError& e) {
            EXPECT_FALSE(c.scale.has_value()) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("GUEST_SCREEN_TEXT_SCALE"), std::string::npos) << e.what();
        }
    }
    try {
        InstallationSettings::load(writeIni("text_scale=3\n"), QProcessEnvironment());
        ADD_FAILURE() << "accepted text_scale=3";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find("key 'text_scale': expected a number from 1.0 to 1.6"), std::string::npos)
            << e.what();
    }
}

TEST_F(SettingsTest, TheMetricsFolderIsOffByDefaultAndTakenFromTheFileOrTheEnvironment) {
    EXPECT_TRUE(InstallationSettings::load({}, QProcessEnvironment()).metricsDir.isEmpty());
    const QString ini = writeIni("metrics_dir=/var/lib/prometheus/node-exporter\n");
    EXPECT_EQ(InstallationSettings::load(ini, QProcessEnvironment()).metricsDir, "/var/lib/prometheus/node-exporter");
    QProcessEnvironment env;
    env.insert("GUEST_SCREEN_METRICS_DIR", "");
    EXPECT_TRUE(InstallationSettings::load(ini, env).metricsDir.isEmpty());
}

TEST_F(SettingsTest, AnUnreadableFileStopsWithItsName) {
    const QString notAFile = dir.filePath("guest-screen.ini");
    ASSERT_TRUE(QDir().mkpath(notAFile));
    try {
        InstallationSettings::load(notAFile, QProcessEnvironment());
        ADD_FAILURE() << "a folder was read as settings";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(notAFile.toStdString() + ": cannot be read"), std::string::npos);
    }
}

} // namespace
} // namespace gs
