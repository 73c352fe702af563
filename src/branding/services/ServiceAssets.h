#pragma once

#include "branding/models/BuildConfig.h"

#include <QCoroTask>

#include <map>
#include <memory>
#include <optional>

namespace gs {

class EventBusSubscriber;

// Finds out once which branding pictures are packaged, so widgets can fall back to a drawn default,
// and starts the font registration.
class ServiceAssets {
public:
    static constexpr const char* kAliasesPath = "assets/build_assets.json";

    QCoro::Task<void> init();
    // True when the path, or the path its alias names, was loaded at start-up.
    bool isAssetExists(const QString& path) const;
    void onDispose();
    // The promotion placeholder of the current design type.
    QString designedAsset() const;

private:
    void _loadAssets();
    void _loadAsset(const QString& path);

    std::map<QString, bool> m_loaded;
    std::map<QString, QString> m_aliases;
    bool m_initialised = false;
    std::optional<BuildConfig> m_buildConfig;
    std::shared_ptr<EventBusSubscriber> m_subscription;
};

} // namespace gs
