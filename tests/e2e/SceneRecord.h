#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace gs::test {

// One line of the display's scene log: the visible named items after a context was drawn.
struct Scene {
    std::vector<std::pair<QString, QString>> items; // object name, text (empty when it shows none)

    bool shows(const QString& name) const;
    QStringList texts(const QString& name) const;
};

// The scenes written so far; a line still being written is left for the next reading.
std::vector<Scene> readScenes(const QString& path);

} // namespace gs::test
