#pragma once

#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>

namespace gs {

// A settings file or variable of the wrong form; the message names the file (or variable) and the key.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What differs between installations: backends, credentials, folders. Read from "guest-screen.ini"
// and overridden by GUEST_SCREEN_* environment variables; defaults are the product's.
struct InstallationSettings {
    QString authBaseUrl = QStringLiteral("http://127.0.0.1:8700");
    QString terminalsBaseUrl = QStringLiteral("http://127.0.0.1:8700");
    QString payloadsBaseUrl = QStringLiteral("http://127.0.0.1:8700");
    QString authPassword = QStringLiteral("Tz!8wRk~2Hy5Vb?N3e");
    QString logPushBaseUrl; // empty: log shipping off
    QString logPushPassword = QStringLiteral("Hv3KdTz8pWn2Lqe");
    QString errorTrackingDsn; // empty: error reporting off
    QString figmaToken;
    // Where the debug screen loads a development build config from, and its API key.
    QString devConfigUrl = QStringLiteral("http://127.0.0.1:8700/api/v01/config-app/guest-screen-app/");
    QString devConfigKey;
    QString settingsPin = QStringLiteral("6058");
    QString home; // empty: the user's own folders
    bool logToStderr = true;
    QString screen;   // index or name; empty: the primary screen
    QSize windowSize; // "window": invalid (the default, "fullscreen") for full screen, else a normal window
    // The guest texts' language, lower-cased; one the translation file lacks falls back to Russian.
    QString language = QStringLiteral("ru");
    // Where the health metrics file for a Prometheus textfile collector goes; empty: not written.
    QString metricsDir;
    // Enlarges the guest's texts for guests who read badly; the technician's screens keep their size.
    double textScale = 1.0;
    static constexpr double kMinTextScale = 1.0;
    static constexpr double kMaxTextScale = 1.6;

    static constexpr const char* kFileName = "guest-screen.ini";

    // The settings file beside the executable, else in the user's config folder; empty when neither exists.
    static QString findFile(const QString& executableDir);

    // "fullscreen" gives an invalid size, "WIDTHxHEIGHT" that size; none for anything else.
    static std::optional<QSize> windowSizeFromText(const QString& text);

    // A language code such as "en" or "pt-br", lower-cased; none for anything else.
    static std::optional<QString> languageFromText(const QString& text);

    // A number from kMinTextScale to kMaxTextScale; none for anything else.
    static std::optional<double> textScaleFromText(const QString& text);

    // Throws SettingsError naming the file or variable and the key.
    static InstallationSettings load(const QString& iniPath, const QProcessEnvironment& env);
};

} // namespace gs
