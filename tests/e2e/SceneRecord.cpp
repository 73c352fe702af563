/*
 * Loads the display's scene log, one JSON object per line, into scenes that the tests query by
 * item name. Each call reads the file again from its start, so a caller polls by calling again.
 */
#include "SceneRecord.h"

#include "support/json/Json.h"

#include <QFile>

namespace gs::test {

bool Scene::shows(const QString& name) const {
    return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.first == name; });
}

QStringList Scene::texts(const QString& name) const {
    QStringList texts;
    for (const auto& [itemName, text] : items)
        if (itemName == name) texts << text;
    return texts;
}

std::vector<Scene> readScenes(const QString& path) {
    QFile file(path);
    std::vector<Scene> scenes;
    // A log that does not exist yet counts as no scenes, so polling can begin before the display
    // writes.
    if (!file.open(QIODevice::ReadOnly)) return scenes;
    const QByteArray all = file.readAll();
    // Keeps only what ends in a newline; without one, lastIndexOf gives -1 and left(0) leaves
    // nothing.
    for (const QByteArray& line : all.left(all.lastIndexOf('\n') + 1).split('\n')) {
        if (line.isEmpty()) continue;
        const Json written = parseJson(line);
        Scene scene;
        for (const Json& item : written.at("items"))
            scene.items.emplace_back(QString::fromStdString(item.at("name").get<std::string>()),
                                     QString::fromStdString(item.value("text", std::string())));
        scenes.push_back(std::move(scene));
    }
    return scenes;
}

} // namespace gs::test
