/*
 * Builds the installation's settings in layers: the struct's defaults, then the ini file, then
 * environment variables, each replacing the one before. One table ties a key's name to its form
 * and to the member it fills, and both the file and the environment are read by walking it, so
 * beyond its member a new setting needs one row. A value is checked against its form before it is
 * stored, and the first failure ends loading with a SettingsError, so a caller gets complete
 * settings or none.
 */
#include "config/InstallationSettings.h"

#include "config/FlagText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <functional>

namespace gs {

namespace {

// A form added here needs a case in problemWith(); without one it would reach the final return
// there and count as valid.
enum class Form { Text, Url, OptionalUrl, Flag, Pin, Window, Language, TextScale };

struct Key {
    const char* name;
    Form form;
    std::function<void(InstallationSettings&, const QString&)> apply;
};

// The key "text_scale" becomes GUEST_SCREEN_TEXT_SCALE.
QString envName(const char* key) { return QStringLiteral("GUEST_SCREEN_") + QString::fromLatin1(key).toUpper(); }

// The rows for Flag, Window, Language and TextScale dereference the parsed optional without a
// test, so apply may run only after problemWith() found nothing; applyChecked() keeps that order.
const std::vector<Key>& keys() {
    using S = InstallationSettings;
    static const std::vector<Key> table{
        {"auth_base_url", Form::Url, [](S& s, const QString& v) { s.authBaseUrl = v; }},
        {"terminals_base_url", Form::Url, [](S& s, const QString& v) { s.terminalsBaseUrl = v; }},
        {"payloads_base_url", Form::Url, [](S& s, const QString& v) { s.payloadsBaseUrl = v; }},
        {"auth_password", Form::Text, [](S& s, const QString& v) { s.authPassword = v; }},
        {"log_push_base_url", Form::OptionalUrl, [](S& s, const QString& v) { s.logPushBaseUrl = v; }},
        {"log_push_password", Form::Text, [](S& s, const QString& v) { s.logPushPassword = v; }},
        {"error_tracking_dsn", Form::OptionalUrl, [](S& s, const QString& v) { s.errorTrackingDsn = v; }},
        {"figma_token", Form::Text, [](S& s, const QString& v) { s.figmaToken = v; }},
        {"dev_config_url", Form::Url, [](S& s, const QString& v) { s.devConfigUrl = v; }},
        {"dev_config_key", Form::Text, [](S& s, const QString& v) { s.devConfigKey = v; }},
        {"settings_pin", Form::Pin, [](S& s, const QString& v) { s.settingsPin = v; }},
        {"home", Form::Text, [](S& s, const QString& v) { s.home = v; }},
        {"log_to_stderr", Form::Flag, [](S& s, const QString& v) { s.logToStderr = *flagFromText(v); }},
        {"screen", Form::Text, [](S& s, const QString& v) { s.screen = v; }},
        {"window", Form::Window, [](S& s, const QString& v) { s.windowSize = *S::windowSizeFromText(v); }},
        {"language", Form::Language, [](S& s, const QString& v) { s.language = *S::languageFromText(v); }},
        {"metrics_dir", Form::Text, [](S& s, const QString& v) { s.metricsDir = v; }},
        {"text_scale", Form::TextScale, [](S& s, const QString& v) { s.textScale = *S::textScaleFromText(v); }},
    };
    return table;
}

bool isHttpUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// Empty when the value has the key's form, else what is wrong with it.
QString problemWith(Form form, const QString& value) {
    switch (form) {
    case Form::Text: return {};
    case Form::Url: return isHttpUrl(value) ? QString() : QStringLiteral("expected an absolute http or https URL");
    case Form::OptionalUrl:
        return value.isEmpty() || isHttpUrl(value)
                   ? QString()
                   : QStringLiteral("expected an absolute http or https URL or nothing");
    case Form::Flag:
        return flagFromText(value).has_value() ? QString()
                                               : QStringLiteral("expected true/false, 1/0, yes/no or on/off");
    // An empty PIN is refused too, so a blank settings_pin line stops loading instead of clearing
    // the PIN.
    case Form::Pin: {
        static const auto digits = [](const QString& v) {
            return !v.isEmpty() && std::all_of(v.begin(), v.end(), [](QChar c) { return c.isDigit(); });
        };
        return digits(value) ? QString() : QStringLiteral("expected digits only");
    }
    case Form::Window:
        return InstallationSettings::windowSizeFromText(value).has_value()
                   ? QString()
                   : QStringLiteral("expected fullscreen or WIDTHxHEIGHT, for example 1280x800");
    case Form::Language:
        return InstallationSettings::languageFromText(value).has_value()
                   ? QString()
                   : QStringLiteral("expected a language code, for example ru or en");
    case Form::TextScale:
        return InstallationSettings::textScaleFromText(value).has_value()
                   ? QString()
                   : QStringLiteral("expected a number from 1.0 to 1.6, for example 1.4");
    }
    return {};
}

// The check and the setter get the same trimmed text, so spaces around a value, even a password,
// are dropped.
void applyChecked(InstallationSettings& s, const Key& key, const QString& value, const QString& source) {
    // The value is never echoed: it can be a credential, or a URL carrying user info.
    const QString problem = problemWith(key.form, value.trimmed());
    if (!problem.isEmpty())
        throw SettingsError(
            QStringLiteral("%1: key '%2': %3").arg(source, QString::fromLatin1(key.name), problem).toStdString());
    key.apply(s, value.trimmed());
}

} // namespace

std::optional<QSize> InstallationSettings::windowSizeFromText(const QString& text) {
    // An invalid QSize is a real answer meaning full screen, unlike nullopt, which means the text
    // was not understood. "1280x800" gives 1280 by 800; "0x800" gives none, as a side cannot start
    // with 0.
    if (text.compare(QLatin1String("fullscreen"), Qt::CaseInsensitive) == 0) return QSize();
    // Up to five digits a side: bigger than any screen, and far from integer overflow.
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{0,4})[xX]([1-9][0-9]{0,4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<QString> InstallationSettings::languageFromText(const QString& text) {
    // The form of the translation file's column names: two or three letters and an optional region.
    static const QRegularExpression form(QStringLiteral("^[a-z]{2,3}(-[a-z0-9]{2,8})?$"));
    // Lower-cased before matching, so "PT-BR" gives "pt-br"; "en_US" gives none because of its
    // underscore.
    const QString lower = text.toLower();
    if (!form.match(lower).hasMatch()) return std::nullopt;
    return lower;
}

std::optional<double> InstallationSettings::textScaleFromText(const QString& text) {
    // Digits with a point only: no exponent, no "nan" or "inf", whatever the locale.
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,6})?$"));
    if (!form.match(text).hasMatch()) return std::nullopt;
    const double scale = text.toDouble();
    // The pattern lets through numbers outside the range, such as 2 or 0.5; both bounds are
    // themselves allowed.
    if (scale < kMinTextScale || scale > kMaxTextScale) return std::nullopt;
    return scale;
}

QString InstallationSettings::findFile(const QString& executableDir) {
    const QString beside = QDir(executableDir).filePath(QString::fromLatin1(kFileName));
    if (QFileInfo::exists(beside)) return beside;
    // This folder's path depends on the organization and application names, so they must be set
    // before the call. locate() returns an empty string when it finds nothing, which load() takes
    // as no file.
    const QString config = QStandardPaths::locate(QStandardPaths::AppConfigLocation, QString::fromLatin1(kFileName));
    return config;
}

InstallationSettings InstallationSettings::load(const QString& iniPath, const QProcessEnvironment& env) {
    InstallationSettings settings;
    if (!iniPath.isEmpty()) {
        // QSettings treats a missing file as an empty one, so a wrong path has to be caught here.
        QFileInfo info(iniPath);
        if (!info.isFile() || !info.isReadable())
            throw SettingsError(QStringLiteral("%1: cannot be read").arg(iniPath).toStdString());
        QSettings ini(iniPath, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            throw SettingsError(QStringLiteral("%1: not a valid settings file").arg(iniPath).toStdString());
        // A misspelt key would otherwise be ignored and leave its default in force.
        for (const QString& present : ini.allKeys()) {
            const bool known = std::any_of(keys().begin(), keys().end(),
                                           [&](const Key& k) { return present == QLatin1String(k.name); });
            if (!known)
                throw SettingsError(
                    QStringLiteral("%1: key '%2': unknown setting").arg(iniPath, present).toStdString());
        }
        for (const Key& key : keys()) {
            const QVariant value = ini.value(QString::fromLatin1(key.name));
            // An absent key keeps its default; a key with nothing after the equals sign is present
            // and is checked as empty text.
            if (!value.isValid()) continue;
            // QSettings splits an unquoted value at its commas, so a password with a comma must
            // stand in double quotes in the file.
            if (value.typeId() == QMetaType::QStringList)
                throw SettingsError(QStringLiteral("%1: key '%2': expected one value, got a list")
                                        .arg(iniPath, QString::fromLatin1(key.name))
                                        .toStdString());
            applyChecked(settings, key, value.toString(), iniPath);
        }
    }
    // Runs last so that the environment wins. A variable set to nothing still counts: it clears a
    // Text setting but fails for a Url. The file's values were checked above, so a good variable
    // does not rescue a bad line there.
    for (const Key& key : keys()) {
        const QString name = envName(key.name);
        if (env.contains(name)) applyChecked(settings, key, env.value(name), name);
    }
    return settings;
}

} // namespace gs
