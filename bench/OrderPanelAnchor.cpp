// The anchor of the order-panel benchmark: a plain Qt Quick ListView showing the rows of the same
// contexts (name, quantity, price and the total), rebuilt whole on each context as a plain list
// would. Prints one line per scenario: name, median and p90 in milliseconds, tab-separated.
#include "OrderScenarios.h"

#include <QAbstractListModel>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>

namespace gs::bench {
namespace {

// Flattens an order into equal rows, with no nesting left: a position with a primary product, a
// secondary one and five modifiers in all becomes seven rows.
class AnchorRows : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(m_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        const Row& row = m_rows[index.row()];
        return role == Qt::UserRole ? row.name : role == Qt::UserRole + 1 ? row.quantity : row.price;
    }
    QHash<int, QByteArray> roleNames() const override {
        return {{Qt::UserRole, "name"}, {Qt::UserRole + 1, "quantity"}, {Qt::UserRole + 2, "price"}};
    }

    void show(const Json& context) {
        // A reset tells the view to drop its delegates and build them anew; the rows may change
        // freely until endResetModel.
        beginResetModel();
        m_rows.clear();
        double total = 0;
        for (const Json& item : context["order"]["orderItems"]) {
            add(item["primary"], total);
            // Each position must have "primary" and "modifiers", because a const lookup does not
            // create missing members; only "secondary" is optional.
            for (const Json& modifier : item["modifiers"]) add(modifier, total);
            if (item.contains("secondary")) add(item["secondary"], total);
        }
        endResetModel();
        m_total->setProperty("text", QString::number(total, 'f', 2) + QStringLiteral(" \u20BD"));
    }
    // Must be set before the first show, which writes the total through it.
    QObject* m_total = nullptr;

private:
    struct Row {
        QString name;
        QString quantity;
        QString price;
    };
    static QString text(const Json& value) {
        // Texts are taken as they are, since dump would put them in quotes; numbers are written as
        // JSON, so 0.5 becomes "0.5".
        return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
    }
    void add(const Json& product, double& total) {
        m_rows.push_back({text(product["name"]), text(product["quantity"]), text(product["cost"]) + " \u20BD"});
        // The cost is added as it stands, not multiplied by the quantity. A cost sent as text,
        // such as "152.50", is converted first; std::stod throws if it does not start with a
        // number.
        total += product["cost"].is_number() ? product["cost"].get<double>()
                                             : std::stod(text(product["cost"]).toStdString());
        // Calls itself for nested modifiers and ends at a product without any; a missing list
        // counts as empty.
        for (const Json& modifier : product.value("modifiers", Json::array())) add(modifier, total);
    }
    std::vector<Row> m_rows;
};

// The delegate's required properties are filled from the model's roles by name, so they must match
// the names in roleNames.
const char* const kScene = R"(
import QtQuick
Window {
    width: 1280; height: 800; visible: true
    property alias rows: list.model
    ListView {
        id: list
        x: 660; width: 600; height: 700
        clip: true
        delegate: Item {
            id: row
            required property string name
            required property string quantity
            required property string price
            width: ListView.view.width
            height: nameText.height + 12
            Text { id: nameText; width: 400; text: row.name; wrapMode: Text.Wrap; font.pixelSize: 14 }
            Text { x: 420; text: row.quantity; font.pixelSize: 14 }
            Text { anchors.right: parent.right; text: row.price; font.pixelSize: 14 }
        }
    }
    Text { objectName: "total"; x: 660; y: 740; font.pixelSize: 20 }
})";

QCoro::Task<int> run(int rounds) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("anchor.qml")));
    auto* window = qobject_cast<QQuickWindow*>(component.create());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        co_return 1;
    }
    AnchorRows rows;
    // The label exists only once the component has been created, so it is looked up here and
    // handed to the model.
    rows.m_total = window->findChild<QObject*>(QStringLiteral("total"));
    window->setProperty("rows", QVariant::fromValue<QObject*>(&rows));
    // The anchor walks the JSON itself as it shows it.
    const auto timings = co_await timeScenarios(
        window, rounds,
        ContextShow<Json>{[](const Json& json) { return json; }, [&rows](const Json& json) { rows.show(json); }});
    // Fetched again for the names alone; timings[i] must belong to scenarios[i], so both need the
    // same order.
    const auto scenarios = orderScenarios(0);
    for (size_t i = 0; i < timings.size(); ++i)
        std::printf("%s\t%.3f\t%.3f\n", scenarios[i].name.c_str(), timings[i].median, timings[i].p90);
    // The window goes first, while the model it shows and the engine that made it still exist.
    delete window;
    co_return 0;
}

} // namespace
} // namespace gs::bench

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without an argument there are 7 rounds; zero, a negative number or text that is not a number
    // gives 1.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    int code = 1;
    // The coroutine uses this lambda's captures after it suspends, so the lambda is a named local
    // that lives until the event loop has ended.
    auto start = [&]() -> QCoro::Task<void> {
        code = co_await gs::bench::run(rounds);
        QCoreApplication::exit(code);
    };
    start();
    app.exec();
    return code;
}
