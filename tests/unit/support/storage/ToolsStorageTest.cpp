#include "support/storage/ToolsStorage.h"
#include "support/TestServices.h"
#include "support/Wine.h"
#include "support/storage/AppPaths.h"
#include "support/storage/SecretStore.h"
#include "support/storage/StorageKeys.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace gs {
namespace {

// The two keys whose values are treated as credentials in these tests.
const QString kAuthKey = QString::fromLatin1(StorageKeys::authData);
const QString kSecretKey = QString::fromLatin1(StorageKeys::debugSecret);

TEST(ToolsStorage, ReadsSeeWritesAtOnceAndSurviveAReopen) {
    test::TestServices services;
    auto storage = service<ToolsStorage>();
    storage->putString("ServiceTerminals.keyTerminalId", "abc");
    storage->putBool("ToolsFigma.figmaEnabledKey", true);
    EXPECT_EQ(storage->getString("ServiceTerminals.keyTerminalId"), "abc");
    EXPECT_TRUE(storage->getBool("ToolsFigma.figmaEnabledKey"));
    // An unwritten key can be told apart from an empty value only through the nullable read; the
    // plain read gives an empty string for it.
    EXPECT_EQ(storage->getStringNullable("ServicePayloads.keyPayload"), std::nullopt);
    EXPECT_EQ(storage->getString("ServicePayloads.keyPayload"), "");

    // A second instance over the same files, which stands in for a restart. Its init has to finish
    // before the first read.
    ToolsStorage reopened;
    test::await(reopened.init());
    EXPECT_EQ(reopened.getString("ServiceTerminals.keyTerminalId"), "abc");
    reopened.remove("ServiceTerminals.keyTerminalId");
    EXPECT_EQ(reopened.getStringNullable("ServiceTerminals.keyTerminalId"), std::nullopt);
}

// The child rewrites one value until it is killed, wherever in a write that falls; each next start reads a
// whole value, and its own writes are not held up by what the killed one left.
TEST(ToolsStorage, AWriterKilledInTheMiddleOfItsWritesLeavesTheStoreWholeForTheNextStart) {
    constexpr int kWaitLimitMs = 10000; // a bound against hanging, not a speed requirement
    const QString key = QStringLiteral("CrashingChild.value");
    QTemporaryDir home;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        QProcess writer;
        writer.start(QStringLiteral(GS_CRASHING_CHILD), {QStringLiteral("write-store"), home.path()});
        // A different number of whole writes before each kill, so it falls at different points of one.
        for (qsizetype written = 0; written <= round % 4;) {
            ASSERT_TRUE(writer.waitForReadyRead(kWaitLimitMs));
            written += writer.readAll().count('\n');
        }
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(kWaitLimitMs));
        test::TestServices services(false, home.path());
        auto storage = service<ToolsStorage>();
        const QString value = storage->getString(key);
        ASSERT_EQ(value.size(), 20000);
        EXPECT_EQ(value.count(value.front()), value.size());
        storage->putString(key, QString(20000, QLatin1Char('!')));
        ToolsStorage reopened;
        test::await(reopened.init());
        EXPECT_EQ(reopened.getString(key), QString(20000, QLatin1Char('!')));
    }
}

// A writer killed between creating its lock and filling it in leaves it empty, which Qt would wait out.
TEST(ToolsStorage, AnEmptyLockLeftByAKilledWriterIsClearedByTheNextStart) {
    QTemporaryDir home;
    const QString lock = AppPaths(home.path()).preferencesFile() + QStringLiteral(".lock");
    QFile left(lock);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    test::TestServices services(false, home.path());
    EXPECT_FALSE(QFile::exists(lock));
    service<ToolsStorage>()->putString("ServiceTerminals.keyTerminalId", "abc");
    ToolsStorage reopened;
    test::await(reopened.init());
    EXPECT_EQ(reopened.getString("ServiceTerminals.keyTerminalId"), "abc");
}

TEST(ToolsStorage, LogsEveryOperationWithTheTagAndExactForm) {
    test::TestServices services;
    auto storage = service<ToolsStorage>();
    storage->putString("ServiceDebug.keySlowRequestsMs", "250");
    storage->getString("ServiceDebug.keySlowRequestsMs");
    storage->getStringNullable("ServiceDebug.keySlowRequestsUrl");
    storage->putBool("ServiceDebug.keySlowRequests", true);
    storage->remove("ServiceDebug.keySlowRequestsMs");
    // The forms are matched exactly: a bool is logged as putString with its value as text, and a
    // nullable read is logged as getString with null for a missing key.
    for (const char* expected : {"[I] ToolsStorage putString[ServiceDebug.keySlowRequestsMs][250]",
                                 "[I] ToolsStorage getString[ServiceDebug.keySlowRequestsMs][250]",
                                 "[I] ToolsStorage getString[ServiceDebug.keySlowRequestsUrl][null]",
                                 "[I] ToolsStorage putString[ServiceDebug.keySlowRequests][true]",
                                 "[I] ToolsStorage remove[ServiceDebug.keySlowRequestsMs]"}) {
        EXPECT_TRUE(services.log().contains(expected)) << expected;
    }
}

TEST(ToolsStorage, GetBoolOfAnUnwrittenKeyIsFalseAndSilentWithoutLogs) {
    test::TestServices services;
    // Taken before the storage is looked up, so neither the lookup nor the read may add a line.
    const auto before = services.log().lines.size();
    EXPECT_FALSE(service<ToolsStorage>()->getBool("ServiceLumoraDebug.keyDebugEnabled", false));
    EXPECT_EQ(services.log().lines.size(), before);
}

TEST(ToolsStorage, CredentialValuesAreMaskedInLogsAndNeverStoredInTheClear) {
    test::TestServices services;
    auto storage = service<ToolsStorage>();
    const QString token = QStringLiteral("{\"access_token\":\"tok-SECRET-123\"}");
    const QString apiKey = QStringLiteral("Api-Key key-SECRET-456");
    storage->putString(kAuthKey, token);
    storage->putString(kSecretKey, apiKey);
    storage->putString("ServiceTerminals.keyTerminalId", "id-1"); // so the preference file exists
    EXPECT_EQ(storage->getString(kAuthKey), token);
    EXPECT_EQ(storage->getString(kSecretKey), apiKey);

    const QString logged = services.log().lines.join('\n');
    EXPECT_FALSE(logged.contains("SECRET"));
    EXPECT_TRUE(logged.contains("putString[ServiceAuth.keyStorageAuthData][******]"));
    EXPECT_TRUE(logged.contains("getString[ServiceLumoraAdapter.keyDebugSecret][******]"));

    // The preference file never holds them.
    QSettings(service<AppPaths>()->preferencesFile(), QSettings::IniFormat).sync();
    QFile prefs(service<AppPaths>()->preferencesFile());
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_FALSE(prefs.readAll().contains("SECRET"));
    EXPECT_EQ(QDir(service<AppPaths>()->secretsDir()).entryList(QDir::Files).size(), 2);

    storage->remove(kAuthKey);
    EXPECT_EQ(storage->getStringNullable(kAuthKey), std::nullopt);
}

TEST(ToolsStorage, SecretFilesAndTheirFolderAreTheOwnersAlone) {
    if (test::runsUnderWine())
        GTEST_SKIP() << "Wine 8 accepts a file's access list but keeps none: it answers with one made from the "
                        "Unix mode";
    test::TestServices services;
    service<ToolsStorage>()->putString(kSecretKey, QStringLiteral("Api-Key key-SECRET-456"));
    EXPECT_TRUE(isOwnerOnly(service<AppPaths>()->secretsDir()));
    QDirIterator it(service<AppPaths>()->secretsDir(), QDir::Files);
    int secretFiles = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        EXPECT_TRUE(isOwnerOnly(file)) << file.toStdString();
        ++secretFiles;
    }
    EXPECT_EQ(secretFiles, 1);
}

TEST(SecretStore, ProtectedBytesComeBackAsTheSecret) {
    const QByteArray secret("Api-Key key-SECRET-456");
    const QByteArray stored = protectSecret(secret);
    EXPECT_EQ(unprotectSecret(stored), secret);
#ifdef _WIN32
    // The user's data-protection API encrypts: the stored bytes are not the secret.
    EXPECT_FALSE(stored.contains("SECRET"));
    EXPECT_EQ(unprotectSecret(QByteArray("not protected")), std::nullopt);
#endif
}

} // namespace
} // namespace gs
