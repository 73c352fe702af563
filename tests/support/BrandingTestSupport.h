#pragma once

#include "branding/models/BuildConfig.h"
#include "support/di/ServiceRegistry.h"

#include <QTemporaryDir>

namespace gs::test {

// A folder of packaged files for one test, installed as the program's asset bundle.
class FixtureAssets {
public:
    explicit FixtureAssets(ServiceRegistry& registry);
    void write(const QString& path, const QByteArray& bytes) const;
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
};

// A build config whose general config carries this design config.
Json buildConfigWithDesign(const Json& designConfig);

// Applies a build config as the packaged one would be (the design is rebuilt from it).
void applyBuildConfig(const Json& buildConfig);

// The guest texts in `language` as an installation asking for it has them: from `translationFile`,
// or from the packaged translation file when it is empty.
void useLanguage(const QString& language, const QString& translationFile = {});

// A packaged file of the program itself.
QByteArray packagedBytes(const QString& path);

} // namespace gs::test
