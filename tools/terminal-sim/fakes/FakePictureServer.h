#pragma once

#include "terminal-sim/fakes/FakeServer.h"

#include <QDir>

namespace gs::sim {

// Serves the pictures of one folder at "/<file name>"; anything that is not a plain file name of
// that folder (sub-folders, "..", encoded slashes) is a 404.
class FakePictureServer final : public FakeServer {
public:
    explicit FakePictureServer(const QString& folder, quint16 port = 0);

    QString url(const QString& fileName) const { return baseUrl() + QLatin1Char('/') + fileName; }

protected:
    FakeResponse answer(const FakeRequest& request) override;

private:
    QDir m_folder;
};

} // namespace gs::sim
