#include "support/BrandingTestSupport.h"

#include "branding/services/UninitializedValueError.h"
#include "branding/translate/AppTranslates.h"
#include "branding/translate/Translate.h"
#include "support/TestServices.h"
#include "support/assets/AssetBundle.h"
#include "support/translator/TranslatorService.h"

#include <QSet>

#include <gtest/gtest.h>

namespace gs {
namespace {

using Texts = std::vector<std::pair<QString, QString>>;

TEST(TranslatorService, ReadsHeadersAndRows) {
    const ReadTranslateFileResult result =
        TranslatorService::parse(QStringLiteral("early\tx\n"
                                                "Ключ\t RU \tEN\\nX\n"
                                                "orderTitle\tЗаказ\r\n"
                                                " order Sum \tСумма\\nзаказа\tOrder\r\n"
                                                "\tno key\n"
                                                "\n"
                                                "short\n"
                                                "Ключ\tde\n"
                                                "alertAccept\tOK\n"));
    EXPECT_TRUE(result.error.isEmpty());
    ASSERT_EQ(result.rows.size(), 5u);
    EXPECT_EQ(result.rows[0], (TranslateRow{QStringLiteral("early"), {}}));
    EXPECT_EQ(result.rows[1],
              (TranslateRow{QStringLiteral("orderTitle"), Texts{{QStringLiteral("ru"), QStringLiteral("Заказ")},
                                                                {QStringLiteral("en\nx"), QString()}}}));
    EXPECT_EQ(result.rows[2],
              (TranslateRow{QStringLiteral("orderSum"), Texts{{QStringLiteral("ru"), QStringLiteral("Сумма\nзаказа")},
                                                              {QStringLiteral("en\nx"), QStringLiteral("Order")}}}));
    EXPECT_EQ(result.rows[3], (TranslateRow{QStringLiteral("short"), Texts{{QStringLiteral("ru"), QString()},
                                                                           {QStringLiteral("en\nx"), QString()}}}));
    EXPECT_EQ(result.rows[4],
              (TranslateRow{QStringLiteral("alertAccept"), Texts{{QStringLiteral("de"), QStringLiteral("OK")}}}));
}

TEST(TranslatorService, TheFileMustExistAndBeUtf8) {
    test::TestServices services(true);
    test::FixtureAssets assets(services.registry());
    EXPECT_THROW(test::await(TranslatorService().readTranslate()), AssetError);
    EXPECT_THROW(test::await(service<Translate>()->init()), AssetError);
    assets.write(QStringLiteral("assets/translate.txt"), QByteArray("\xff\xfe"));
    EXPECT_THROW(test::await(TranslatorService().readTranslate()), AssetError);
    assets.write(QStringLiteral("assets/translate.txt"), QByteArray("Ключ\tru\nalertAccept\tПонятно\n"));
    EXPECT_EQ(test::await(TranslatorService().readTranslate()).rows.size(), 1u);
    EXPECT_NO_THROW(test::await(service<Translate>()->init()));
}

TEST(AppTranslates, EveryValueHasItsKeyAndBuiltInText) {
    const auto& values = AppTranslates::values();
    EXPECT_EQ(values.size(), 46u);
    QSet<QString> keys;
    for (AppTranslates::Value v : values) {
        keys.insert(AppTranslates::key(v));
        EXPECT_FALSE(AppTranslates::builtIn(v).isEmpty()) << AppTranslates::key(v).toStdString();
    }
    EXPECT_EQ(keys.size(), 46);
    EXPECT_EQ(AppTranslates::key(AppTranslates::orderTitle), QStringLiteral("orderTitle"));
    EXPECT_EQ(AppTranslates::key(AppTranslates::dialogPaymentSuccessMessageClientName),
              QStringLiteral("dialogPaymentSuccessMessageClientName"));
    EXPECT_EQ(AppTranslates::builtIn(AppTranslates::dialogConnectTitle), QStringLiteral("Подключить\u2028терминал"));
    EXPECT_EQ(AppTranslates::builtIn(AppTranslates::dialogConnectMessage),
              QStringLiteral("Введите код, либо воспользуйтесь\nсканером QR–кода"));
    EXPECT_EQ(AppTranslates::builtIn(AppTranslates::connectConfirmMessage),
              QStringLiteral("Вы хотите подключить терминал в\u00A0ресторане %s?"));
    EXPECT_EQ(AppTranslates::builtIn(AppTranslates::connectSuccessTitle),
              QStringLiteral("Вы подключены\nк\u00A0терминалу"));
    EXPECT_EQ(AppTranslates::builtIn(AppTranslates::connectSuccessMessage),
              QStringLiteral("Терминал №%s\u2028в ресторане %s"));
    EXPECT_EQ(AppTranslates::builtIn(AppTranslates::recommendationsTitle), QStringLiteral("Рекомендуем\nпопробовать"));
}

class AppTranslatesTest : public ::testing::Test {
protected:
    test::TestServices services{true};

    void useTexts(const char* textsModel, const char* design = "{}") {
        Json config = test::buildConfigWithDesign(Json::parse(design));
        config["texts_model"] = Json::parse(textsModel);
        test::applyBuildConfig(config);
    }
};

TEST_F(AppTranslatesTest, LooksUpTheTextsModelThenTheBuiltInText) {
    const struct {
        const char* textsModel;
        const char* orderTitle;
    } cases[] = {
        {R"({"orderTitle": "Счёт"})", "Счёт"},           {R"({"orderTitle": ""})", "Заказ"},
        {R"({"orderTitle": {"en": "Order"}})", "Заказ"}, {R"({"orderTitle": {"ru": "Чек", "en": "Order"}})", "Чек"},
        {R"({"alertAccept": "Да"})", "Заказ"},
    };
    for (const auto& c : cases) {
        useTexts(c.textsModel);
        EXPECT_EQ(AppTranslates::toString(AppTranslates::orderTitle), QString::fromUtf8(c.orderTitle)) << c.textsModel;
    }
    useTexts(R"({"orderTitle": 7})");
    EXPECT_THROW(AppTranslates::toString(AppTranslates::orderTitle), JsonError);
}

TEST_F(AppTranslatesTest, NeedsABuildConfig) {
    EXPECT_THROW(AppTranslates::toString(AppTranslates::orderTitle), UninitializedValueError);
}

TEST_F(AppTranslatesTest, UpperCasesWhenTheDesignSaysSo) {
    useTexts(R"({"orderTitle": "Счёт"})");
    EXPECT_EQ(AppTranslates::toUpperCaseIfDefault(AppTranslates::orderTitle), QStringLiteral("СЧЁТ"));
    EXPECT_EQ(AppTranslates::toUpperCaseIfDefault(AppTranslates::dialogConnectTitle),
              QStringLiteral("ПОДКЛЮЧИТЬ\u2028ТЕРМИНАЛ"));
    useTexts(R"({"orderTitle": "Счёт"})", R"({"caps": false})");
    EXPECT_EQ(AppTranslates::toUpperCaseIfDefault(AppTranslates::orderTitle), QStringLiteral("Счёт"));
}

} // namespace
} // namespace gs
