#include "ui/shell/ToolkitWarnings.h"

#include "app/App.h"
#include "support/logger/Log.h"

#include <QRegularExpression>

namespace gs {

bool isHandledPictureFailure(const QQmlError& warning) {
    // The image items prefix their load failures with their type; a binding loop on one is still a fault.
    static const QRegularExpression picture(QStringLiteral("^QML (Image|AnimatedImage|BorderImage): "));
    const QString text = warning.description();
    return picture.match(text).hasMatch() && !text.contains(QLatin1String("Binding loop"));
}

void reportToolkitWarning(const QQmlError& warning) {
    if (isHandledPictureFailure(warning))
        logW(warning.toString());
    else
        App::handleToolkitError(warning.toString());
}

} // namespace gs
