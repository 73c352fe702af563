// The home screen's views: before any context, the idle slideshow, the guest panels, orders of a few
// and of many positions, and the payment dialog in its three states.
#include "GalleryScenes.h"

#include "app/models/AppContext.h"
#include "app/services/ServiceAppContext.h"
#include "app/services/ServiceConnectionHealth.h"
#include "app/services/ServiceLinkWatch.h"
#include "support/di/ServiceRegistry.h"

#include <string>

namespace gs::gallery {

namespace {

// The amount given goes into both "price" and "cost" unchanged; nothing is multiplied by the
// quantity. The oat milk below, with quantity 2 and amount 120, gets price 120 and cost 120, so
// pass the figure the line should carry as it stands.
Json modifier(const char* name, double quantity, double cost) {
    return Json{{"name", name}, {"quantity", quantity}, {"price", cost}, {"cost", cost}};
}

// Fills price and cost from one figure, as modifier() does. The modifiers here belong to the
// product itself, while position() has its own list one level up; with none given, an empty array
// is still written.
Json product(const char* name, double quantity, double cost, Json modifiers = Json::array()) {
    return Json{{"name", name}, {"quantity", quantity}, {"price", cost}, {"cost", cost}, {"modifiers", modifiers}};
}

// Wraps a product as one order line. The parts are taken by value and moved in, so callers can
// nest the helpers freely.
Json position(Json primary, Json modifiers = Json::array(), Json secondary = nullptr) {
    Json item{{"itemType", 1}, {"primary", std::move(primary)}, {"modifiers", std::move(modifiers)}};
    // Without a second product the key is left out altogether rather than written as null.
    if (!secondary.is_null()) item["secondary"] = std::move(secondary);
    return item;
}

// Four lines, each for a different case: modifiers on the position with one of them at zero cost,
// a secondary product with a modifier of its own, a plain product, and a fractional quantity of
// 0.5.
Json fewPositions() {
    return Json::array({
        position(product("Капучино [300 мл]", 2, 420),
                 Json::array({modifier("Овсяное молоко", 2, 120), modifier("Корица", 1, 0)})),
        position(product("Бизнес-ланч", 1, 590), Json::array(),
                 product("Суп дня", 1, 0, Json::array({modifier("Сметана", 1, 40)}))),
        position(product("Чизкейк Нью-Йорк", 1, 350)),
        position(product("Морс клюквенный", 0.5, 95)),
    });
}

// Builds a long order whose content depends only on the index, so the picture is the same on each
// run. A count of zero gives an empty array.
Json manyPositions(int count) {
    static const char* names[] = {"Пицца Маргарита [30 см]", "Салат Цезарь с курицей", "Лимонад домашний",
                                  "Паста карбонара",         "Том ям с креветками",    "Эклер ванильный"};
    Json items = Json::array();
    // Names repeat every 6 lines, quantities every 3, and each fourth line has a modifier. For i =
    // 7 that is names[1], quantity 1 + 7 % 3 = 2, cost 180 + 37 * 7 = 439 and no modifier; i = 8
    // has one.
    for (int i = 0; i < count; ++i)
        items.push_back(position(product(names[i % 6], 1 + i % 3, 180 + 37 * i),
                                 i % 4 == 0 ? Json::array({modifier("Сырный бортик", 1, 90)}) : Json::array()));
    return items;
}

// The flag changes only the points of this order: 150 earned and 120.5 spent for a known client,
// 87 and 0 for an anonymous guest. Greetings for both kinds of guest are present either way, so
// what makes an order a client's is the "client" key that order() adds.
Json loyalty(bool forClient) {
    return Json{{"loyaltyEnabled", true},
                {"bonusEarnEnabled", true},
                {"promotionsApplied", 2},
                {"orderPointsEarned", forClient ? 150 : 87},
                {"orderPointsSpent", forClient ? 120.5 : 0},
                {"clientPointsTotal", 1500},
                {"clientGreetingMessage", "Рады видеть вас снова!"},
                {"anonymousGreetingText", "Добро пожаловать!"},
                {"anonymousLoyaltyText",
                 "Копите баллы: 1 балл за каждые 10 ₽ и 5% с каждого заказа"},
                {"anonymousQrData", "https://loyalty.example/join?terminal=42"}};
}

// An empty URL leaves "imageUrl" out, which is how the scene of a client without a picture is
// made.
Json client(const QString& imageUrl) {
    Json json{{"name", "Анна"}, {"surname", "Смирнова"}, {"phoneNumber", "+79990001122"}, {"cardNumber", "7788"}};
    if (!imageUrl.isEmpty()) json["imageUrl"] = imageUrl.toStdString();
    return json;
}

// Null for the client means an anonymous order, and the "client" key is then missing. The payment
// scenes pass "Closed" as the status for a paid order; the others keep "New".
Json order(Json items, Json loyaltyJson, Json clientJson = nullptr, const char* status = "New") {
    Json json{{"id", "b1a2c3d4-0000-4000-8000-000000000001"},
              {"number", "1042"},
              {"orderItems", std::move(items)},
              {"loyalty", std::move(loyaltyJson)},
              {"discountAmount", "150.00"},
              {"status", status}};
    if (!clientJson.is_null()) json["client"] = std::move(clientJson);
    return json;
}

// The defaults describe an open order on the edit screen, so a scene names only what differs: the
// idle one passes opened = false and greeting pictures, the unpaid one "OrderPayScreen".
Json context(Json orderJson, bool opened = true, const char* screen = "OrderEditScreen", Json images = Json::array()) {
    return Json{{"terminalId", "6f1c2a34-9b7e-4d21-8f0a-2c5d7e9b1a40"},
                {"roundingRule", "Down"},
                {"currentIikoScreen", screen},
                {"orderOpened", opened},
                {"greetingPromoImages", std::move(images)},
                {"order", std::move(orderJson)}};
}

// Unlike client(), this keeps the "imageUrl" key even when the URL is empty.
Json promotion(const char* name, const QString& imageUrl, Json tags) {
    return Json{{"name", name}, {"imageUrl", imageUrl.toStdString()}, {"tags", std::move(tags)}};
}

Json dish(const char* name, const QString& imageUrl, double price, double weight, const char* weightType) {
    return Json{{"name", name},
                {"imageUrl", imageUrl.toStdString()},
                {"price", price},
                {"weight", weight},
                {"weightType", weightType}};
}

// The anonymous guest's loyalty with these promotions and recommended dishes.
Json loyaltyWith(Json promotions, Json dishes) {
    // Both lists are written even when empty, so a scene that shows only dishes still carries an
    // empty promotions array. The other loyalty fields stay as loyalty(false) set them.
    Json json = loyalty(false);
    json["promotions"] = std::move(promotions);
    json["recommendations"] = std::move(dishes);
    return json;
}

// The promotion carousel: promotions with tags and marked names, four dishes, one dish, and the pill of
// many pages.
QCoro::Task<bool> shootPromo(Gallery& gallery, const QString& prefix, const QString& suffix) {
    const sim::FakePictureServer& pictures = gallery.pictures();
    const QString pizza = pictures.url(QStringLiteral("promo_pizza.jpg"));
    // The three differ in picture and tags: a picture with two tags, no picture with one tag, a
    // picture with no tags.
    const Json promotions = Json::array({
        promotion("Пицца @GENERAL@Маргарита@GENERAL@ за полцены по будням", pizza, {"Хит", "Только сегодня"}),
        promotion("!code!COFFEE!code! Второй @GREEN@кофе@GREEN@ в подарок", "", {"Промокод"}),
        promotion("@SECONDARY@Десерт@SECONDARY@ к любому обеду", pizza, Json::array()),
    });
    // The figures cover different formats: whole weights, a weight of zero, and a fractional price
    // and weight.
    const Json dishes = Json::array({
        dish("Суп тыквенный с гренками", pictures.url(QStringLiteral("dish_soup.png")), 390, 300, "г"),
        dish("Салат с томатами", pictures.url(QStringLiteral("dish_salad.png")), 450, 220, "г"),
        dish("Чизкейк Нью-Йорк 1 200 ₽", pictures.url(QStringLiteral("dish_dessert.png")), 1200, 0,
             "шт"),
        dish("Морс", pictures.url(QStringLiteral("dish_drink.png")), 120.5, 0.5, "л"),
    });
    // Seven pages from three promotions: the index modulo 3 gives 0, 1, 2, 0, 1, 2, 0.
    Json many = Json::array();
    for (int i = 0; i < 7; ++i) many.push_back(promotions[i % 3]);
    const struct {
        const char* name;
        Json loyalty;
    } scenes[] = {
        {"promo_promotions", loyaltyWith(promotions, Json::array())},
        {"promo_dishes_four", loyaltyWith(Json::array(), dishes)},
        {"promo_dish_single", loyaltyWith(Json::array(), Json::array({dishes[0]}))},
        {"promo_pill", loyaltyWith(many, Json::array())},
    };
    // The shot stands to the left of "&& ok", here and in the other scenes, so it is taken even
    // after an earlier one failed. Swapping the operands would skip the remaining pictures.
    bool ok = true;
    for (const auto& scene : scenes) {
        service<ServiceAppContext>()->setContext(AppContext::fromJson(context(order(fewPositions(), scene.loyalty))));
        // Dish photos pass the dish photos' manager on the way.
        ok = co_await gallery.shoot(prefix + QString::fromLatin1(scene.name) + suffix, 1500ms) && ok;
    }
    // shootHome() needs to start without a context. Before the English round nothing else clears
    // the one left by the last large-text promotion scene.
    service<ServiceAppContext>()->clear();
    co_return ok;
}

// Expects no context to be set when it starts (the first picture is the screen before any context). The
// last picture shows an order under its mark for staff that the link to the terminal is down.
QCoro::Task<bool> shootHome(Gallery& gallery, const QString& prefix, const QString& suffix) {
    const sim::FakePictureServer& pictures = gallery.pictures();
    const Json greetings = Json::array({pictures.url(QStringLiteral("greeting_morning.jpg")).toStdString(),
                                        pictures.url(QStringLiteral("greeting_garden.jpg")).toStdString()});
    const QString photo = pictures.url(QStringLiteral("client_photo.png"));
    // The row order matters: the lost-link picture below takes its order from scenes[2], so a row
    // inserted above that one would change the picture.
    const struct {
        const char* name;
        Json context;
    } scenes[] = {
        {"home_idle", context(order(Json::array(), loyalty(false)), false, "OrderEditScreen", greetings)},
        {"home_anonymous", context(order(fewPositions(), loyalty(false)))},
        {"home_client_picture", context(order(fewPositions(), loyalty(true), client(photo)))},
        {"home_client_no_picture", context(order(fewPositions(), loyalty(true), client({})))},
        {"home_order_40", context(order(manyPositions(40), loyalty(true), client(photo)))},
        {"payment_unpaid", context(order(fewPositions(), loyalty(true), client(photo)), true, "OrderPayScreen")},
        {"payment_paid_anonymous", context(order(fewPositions(), loyalty(false), nullptr, "Closed"))},
        {"payment_paid_client", context(order(fewPositions(), loyalty(true), client(photo), "Closed"))},
    };

    // Must come before the loop, which sets the first context.
    bool ok = co_await gallery.shoot(prefix + QStringLiteral("home_no_context") + suffix);
    for (const auto& scene : scenes) {
        service<ServiceAppContext>()->setContext(AppContext::fromJson(scene.context));
        // Pictures arrive over loopback and the counters run for two seconds.
        ok = co_await gallery.shoot(prefix + QString::fromLatin1(scene.name) + suffix, 600ms) && ok;
    }

    // An order under the mark for staff that the link to the terminal is down.
    const auto health = service<ServiceConnectionHealth>();
    // The anonymous-free case of a known client with a photo, "home_client_picture"; the loop has
    // ended on a paid order, so the open one is set again.
    const AppContext order = AppContext::fromJson(scenes[2].context);
    service<ServiceAppContext>()->setContext(order);
    // The link is marked as down first, and then virtual time moves one second past the stale
    // limit, so the watch's timer comes due without any real waiting.
    health->markRabbitDisconnected();
    gallery.linkTime().advance(ServiceLinkWatch::kStaleAfter + 1s);
    ok = co_await gallery.shoot(prefix + QStringLiteral("home_order_link_lost") + suffix, 600ms) && ok;
    health->markRabbitConnected();
    service<ServiceAppContext>()->setContext(order); // the link is whole again: the mark goes
    service<ServiceAppContext>()->clear();
    co_return ok;
}

// A set registers its own address in the constructor, so it must have static storage. Rank 20 puts
// these pictures after the kit's and before the promotions'.
const GalleryScenes homeScenes(20, {Round::EveryDesign, Round::LargeText, Round::English}, shootHome);
const GalleryScenes promoScenes(30, {Round::EveryDesign, Round::LargeText}, shootPromo);

} // namespace

} // namespace gs::gallery
