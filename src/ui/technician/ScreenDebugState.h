#pragma once

#include "ui/kit/ViewState.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

namespace gs {

// The technician's debug screen: design overrides, the default-config switch, a development build
// config, request slow-down, logs in a file and the reset. Uses ServiceLumoraDebug, ServiceLumoraDesign,
// ServiceLumoraBuildConfig, ServiceAuth, ToolsStorage, ToolsEventBus, ToolsNavigator,
// ToolsProgressIndicator, ToolsFlushbar and AssetBundle.
class ScreenDebugState : public gs::ViewState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString presetLine READ presetLine NOTIFY changed)
    Q_PROPERTY(QString themeLine READ themeLine NOTIFY changed)
    Q_PROPERTY(QStringList designTypes READ designTypes CONSTANT)
    Q_PROPERTY(QStringList colorThemes READ colorThemes CONSTANT)
    // The chosen choice of each row; "Default" without an override.
    Q_PROPERTY(QString designType READ designType NOTIFY changed)
    Q_PROPERTY(QString colorTheme READ colorTheme NOTIFY changed)
    Q_PROPERTY(bool useDefaultConfig READ useDefaultConfig NOTIFY changed)
    Q_PROPERTY(bool canUseBuiltInConfig READ canUseBuiltInConfig NOTIFY changed)
    Q_PROPERTY(QString devUrl MEMBER m_devUrl NOTIFY fieldsChanged)
    Q_PROPERTY(QString devSecret MEMBER m_devSecret NOTIFY fieldsChanged)
    Q_PROPERTY(bool slowRequests READ slowRequests NOTIFY changed)
    Q_PROPERTY(QString slowRequestsUrl READ slowRequestsUrl WRITE setSlowRequestsUrl NOTIFY changed)
    Q_PROPERTY(QString slowRequestsMs READ slowRequestsMs WRITE setSlowRequestsMs NOTIFY changed)
    Q_PROPERTY(bool logsInFile READ logsInFile NOTIFY changed)

public:
    static inline const QString kDefault = QStringLiteral("Default");

    explicit ScreenDebugState(QObject* parent = nullptr);

    QString presetLine() const;
    QString themeLine() const;
    QStringList designTypes() const;
    QStringList colorThemes() const;
    QString designType() const;
    QString colorTheme() const;
    bool useDefaultConfig() const;
    bool canUseBuiltInConfig() const;
    bool slowRequests() const;
    QString slowRequestsUrl() const;
    void setSlowRequestsUrl(const QString& text);
    QString slowRequestsMs() const;
    void setSlowRequestsMs(const QString& text);
    bool logsInFile() const;

    Q_INVOKABLE void back();
    Q_INVOKABLE void openLogs();
    // "Default" removes the override.
    Q_INVOKABLE void chooseDesignType(const QString& choice);
    Q_INVOKABLE void chooseColorTheme(const QString& choice);
    Q_INVOKABLE void setUseDefaultConfig(bool value);
    Q_INVOKABLE void setSlowRequests(bool value);
    Q_INVOKABLE void switchLogsInFile();
    Q_INVOKABLE void reset();
    // Fetches the build config from the Url and Secret fields; applied and stored only when it loads.
    Q_INVOKABLE QObject* loadBuildConfig();
    QCoro::Task<void> onTapLoadBuildConfig();
    // Back to the packaged build config; the window closes so the next start is clean.
    Q_INVOKABLE void useBuiltInConfig();

Q_SIGNALS:
    void fieldsChanged();
    void closeRequested();

private:
    QString m_devUrl;
    QString m_devSecret;
};

} // namespace gs
