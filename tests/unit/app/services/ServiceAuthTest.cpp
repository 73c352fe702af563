/*
 * Checks that stored login data which cannot be parsed is treated as absent when the auth service
 * starts, and that the log says so without quoting the stored text.
 */
#include "app/services/ServiceAuth.h"
#include "support/TestServices.h"
#include "support/storage/StorageKeys.h"
#include "support/storage/ToolsStorage.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(ServiceAuth, AnUnreadableStoredTokenIsAbsentAndNeverLogged) {
    const QString deep = QString(100000, QLatin1Char('[')) + QString(100000, QLatin1Char(']'));
    const QString token = QStringLiteral(R"({"access_token": "secret-at", "refresh_token": "secret-rt")");
    // Four broken forms: nesting 100 000 deep, the same nesting behind readable tokens, a trailing
    // comma, and a text cut inside the refresh token, which ends in "secret-r". The last three
    // carry token text that an error message could quote.
    for (const QString& stored : {deep, token + QStringLiteral(R"(, "x": )") + deep + QLatin1Char('}'),
                                  token + QStringLiteral(",}"), token.left(token.indexOf("secret-rt") + 8)}) {
        // Shortened, since the deep inputs run to 200 000 characters or more.
        SCOPED_TRACE(stored.left(40).toStdString());
        test::TestServices services(true);
        service<ToolsStorage>()->putString(QString::fromLatin1(StorageKeys::authData), stored);
        service<ServiceAuth>()->init();
        EXPECT_FALSE(service<ServiceAuth>()->authData());
        EXPECT_TRUE(services.log().contains(QStringLiteral("Stored auth data is unreadable, treated as absent")));
        EXPECT_FALSE(services.log().contains(QStringLiteral("secret-")));
    }
}

} // namespace
} // namespace gs
