/*
 * Puts the base before any non-empty link not starting with "http" in any case; slash runs are
 * shortened in absolute links too.
 */
#include "branding/tools/GlobalLink.h"

namespace gs {

QString useGlobalLinkIfNeed(QString link, const QString& base) {
    if (!link.isEmpty() && !link.toLower().startsWith(QLatin1String("http"))) {
        if (base.endsWith(QLatin1Char('/')) && link.startsWith(QLatin1Char('/'))) link.remove(0, 1);
        link = base + link;
    }
    return link.replace(QStringLiteral("///"), QStringLiteral("//"));
}

} // namespace gs
