// Prints the arguments it was started with, as the program reads them, as one JSON array.
#include "platform/CommandLine.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

int main(int argc, char* argv[]) {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) return 1;
    const QJsonArray arguments = QJsonArray::fromStringList(gs::commandLineArguments(argc, argv));
    out.write(QJsonDocument(arguments).toJson(QJsonDocument::Compact));
    return 0;
}
