#pragma once

#include "app/models/PayloadModels.h"
#include "config/Config.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace gs {

// Start-up: registrations, restored state, the command-line pairing, then the UI.
class App {
public:
    using UiRunner = std::function<void()>;

    static QCoro::Task<void> start(std::shared_ptr<Config> product, QStringList arguments, UiRunner runApp);
    static QCoro::Task<void> init(std::shared_ptr<Config> product);
    static std::optional<PayloadData> tryParsePayloadData(const QStringList& arguments);
    // The command line's pairing replaces the stored one; true when there was one.
    static bool applyCommandLine(const QStringList& arguments);
    // A later start's command line, handed to this running program: applied as at start, and the link
    // rebuilt for the new pairing.
    static void takeOverCommandLine(const QStringList& arguments);
    // What happens as the home screen is first built: log shipping starts and the debug mode goes off.
    static void openHome();

    // Errors of the UI toolkit (QML engine warnings and errors) after start.
    static void handleToolkitError(const QString& error);

    static inline std::optional<PayloadData> startPayloadData;
};

} // namespace gs
