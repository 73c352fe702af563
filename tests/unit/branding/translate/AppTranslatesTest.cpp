#include "support/BrandingTestSupport.h"

#include "branding/services/UninitializedValueError.h"
#include "branding/translate/AppTranslates.h"
#include "branding/translate/Translate.h"
#include "support/TestServices.h"
#include "support/assets/AssetBundle.h"
#include "support/translator/TranslatorService.h"

#include <QSet>

#include <limits>

#include <gtest/gtest.h>

namespace gs {
namespace {

using Texts = std::vector<std::pair<QString, QString>>;

TEST(TranslatorService, ReadsHeadersAndRows) {
    // A line starting with Ключ is a header and sets the language columns for the rows after it,
    // so it may occur again. Header names are trimmed and lower-cased, and a written \n becomes a
    // line break: " RU " gives ru, and EN\nX gives en, a break and x.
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
    // Nine lines make five rows: two are headers, and the line without a key and the empty one are
    // dropped. A mismatch stops the test, because the indexes below need all five.
    ASSERT_EQ(result.rows.size(), 5u);
    // No header has come yet, so the cell x has no language to belong to and is dropped.
    EXPECT_EQ(result.rows[0], (TranslateRow{QStringLiteral("early"), {}}));
    // A missing cell gives an empty text for its language, and the \r before the line end isn't
    // kept.
    EXPECT_EQ(result.rows[1],
              (TranslateRow{QStringLiteral("orderTitle"), Texts{{QStringLiteral("ru"), QStringLiteral("Заказ")},
                                                                {QStringLiteral("en\nx"), QString()}}}));
    // Spaces inside the key go as well: " order Sum " becomes orderSum.
    EXPECT_EQ(result.rows[2],
              (TranslateRow{QStringLiteral("orderSum"), Texts{{QStringLiteral("ru"), QStringLiteral("Сумма\nзаказа")},
                                                              {QStringLiteral("en\nx"), QStringLiteral("Order")}}}));
    EXPECT_EQ(result.rows[3], (TranslateRow{QStringLiteral("short"), Texts{{QStringLiteral("ru"), QString()},
                                                                           {QStringLiteral("en\nx"), QString()}}}));
    // The second header replaced the columns, so this row knows de alone.
    EXPECT_EQ(result.rows[4],
              (TranslateRow{QStringLiteral("alertAccept"), Texts{{QStringLiteral("de"), QStringLiteral("OK")}}}));
}

TEST(TranslatorService, TheFileMustExistAndBeUtf8) {
    test::TestServices services(true);
    test::FixtureAssets assets(services.registry());
    EXPECT_THROW(test::await(TranslatorService().readTranslate()), AssetError);
    EXPECT_THROW(test::await(service<Translate>()->init()), AssetError);
    // These two bytes can't occur in UTF-8, so reading must still fail although the file now
    // exists.
    assets.write(QStringLiteral("assets/translate.txt"), QByteArray("\xff\xfe"));
    EXPECT_THROW(test::await(TranslatorService().readTranslate()), AssetError);
    assets.write(QStringLiteral("assets/translate.txt"), QByteArray("Ключ\tru\nalertAccept\tПонятно\n"));
    EXPECT_EQ(test::await(TranslatorService().readTranslate()).rows.size(), 1u);
    // init threw above while the file was missing; it must succeed once a good file is there.
    EXPECT_NO_THROW(test::await(service<Translate>()->init()));
}

TEST(AppTranslates, EveryValueHasItsKeyAndBuiltInText) {
    const auto& values = AppTranslates::values();
    QSet<QString> keys;
    for (AppTranslates::Value v : values) {
        keys.insert(AppTranslates::key(v));
        EXPECT_FALSE(AppTranslates::builtIn(v).isEmpty()) << AppTranslates::key(v).toStdString();
    }
    EXPECT_EQ(keys.size(), values.size()); // no key twice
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

    // texts_model sits at the top level of the build config, not inside the design. Both arguments
    // are JSON, and a call replaces the config applied before it.
    void useTexts(const char* textsModel, const char* design = "{}") {
        Json config = test::buildConfigWithDesign(Json::parse(design));
        config["texts_model"] = Json::parse(textsModel);
        test::applyBuildConfig(config);
    }
};

TEST_F(AppTranslatesTest, ATextComesFromTheTextsModelThenTheChosenLanguageThenRussian) {
    // The English cell of orderPromotions is empty, and there is neither a row for
    // orderSummaryTotal nor a de column.
    const char* file = "Ключ\tru\ten\n"
                       "orderTitle\tЗаказ\tOrder\n"
                       "orderPromotions\tАкций сработало\t\n";
    // Empty counts as missing, in the file and in the map: {"en": "", "ru": "Чек"} gives Чек. A
    // map with neither the chosen language nor ru is passed over, so one with de alone leads under
    // en to Order from the file. In the last row de isn't in the file, so ru becomes the chosen
    // language and the map's ru text is taken in spite of its de entry.
    const struct {
        const char* language;
        const char* textsModel;
        AppTranslates::Value value;
        const char* text;
    } cases[] = {
        {"en", "{}", AppTranslates::orderTitle, "Order"},
        {"en", "{}", AppTranslates::orderPromotions, "Акций сработало"}, // an empty cell
        {"en", "{}", AppTranslates::orderSummaryTotal, "Итого"},         // no row at all
        {"de", "{}", AppTranslates::orderTitle, "Заказ"},
        {"ru", "{}", AppTranslates::orderTitle, "Заказ"},
        {"en", R"({"orderTitle": "Счёт"})", AppTranslates::orderTitle, "Счёт"},
        {"en", R"({"orderTitle": {"en": "Bill", "ru": "Чек"}})", AppTranslates::orderTitle, "Bill"},
        {"en", R"({"orderTitle": {"en": "", "ru": "Чек"}})", AppTranslates::orderTitle, "Чек"},
        {"en", R"({"orderTitle": {"ru": "Чек"}})", AppTranslates::orderTitle, "Чек"},
        {"en", R"({"orderTitle": {"de": "Bestellung"}})", AppTranslates::orderTitle, "Order"},
        {"ru", R"({"orderTitle": {"en": "Bill"}})", AppTranslates::orderTitle, "Заказ"},
        {"de", R"({"orderTitle": {"de": "Bestellung", "ru": "Чек"}})", AppTranslates::orderTitle, "Чек"},
    };
    for (const auto& c : cases) {
        test::useLanguage(QString::fromLatin1(c.language), QString::fromUtf8(file));
        useTexts(c.textsModel);
        EXPECT_EQ(AppTranslates::toString(c.value), QString::fromUtf8(c.text)) << c.language << " " << c.textsModel;
    }
}

TEST_F(AppTranslatesTest, ALanguageMissingFromTheFileFallsBackToRussianWithOneLogLine) {
    // The requested name must equal a column: e isn't taken as a short form of en.
    const struct {
        const char* requested;
        const char* chosen;
        int fallbackLines;
    } cases[] = {{"en", "en", 0}, {"ru", "ru", 0}, {"de", "ru", 1}, {"e", "ru", 1}};
    for (const auto& c : cases) {
        // Cleared for each case, so the count below covers this one choice of language.
        services.log().lines.clear();
        test::useLanguage(QString::fromLatin1(c.requested), QStringLiteral("Ключ\tru\ten\norderTitle\tЗаказ\tOrder\n"));
        EXPECT_EQ(service<Translate>()->language(), QString::fromLatin1(c.chosen)) << c.requested;
        const QString fallback = QStringLiteral("Язык [") + QString::fromLatin1(c.requested) +
                                 QStringLiteral("] не найден в файле переводов, тексты на [ru]");
        EXPECT_EQ(services.log().lines.filter(fallback).size(), c.fallbackLines) << c.requested;
    }
}

TEST_F(AppTranslatesTest, LooksUpTheTextsModelThenTheBuiltInText) {
    // No language is chosen here, and the results are Russian: a map with en alone leads to the
    // built-in Заказ, one that has ru gives Чек. An empty text counts as absent, and an entry for
    // another key has no influence.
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
    // A number passes when the config is applied and fails at the lookup; useTexts stands outside
    // the EXPECT_THROW, so an earlier throw would fail the test.
    useTexts(R"({"orderTitle": 7})");
    EXPECT_THROW(AppTranslates::toString(AppTranslates::orderTitle), JsonError);
}

TEST_F(AppTranslatesTest, FillsThePlaceholdersInOrderAndNeverInsideAValue) {
    // Inserted values aren't searched again. In the fourth row the first value is itself %s;
    // replacing the first %s twice would put Ромашка there and leave the second place open. With
    // too few values the remaining %s stays, and a surplus value is dropped.
    const struct {
        const char* text;
        std::initializer_list<QString> values;
        const char* expected;
    } cases[] = {
        {"%s, вам начислено", {"Анна"}, "Анна, вам начислено"},
        {"Терминал №%s в ресторане %s", {"T-1", "Ромашка"}, "Терминал №T-1 в ресторане Ромашка"},
        {"Терминал №%s в ресторане %s", {"%s"}, "Терминал №%s в ресторане %s"},
        {"Терминал №%s в ресторане %s", {"%s", "Ромашка"}, "Терминал №%s в ресторане Ромашка"},
        {"Без подстановки", {"Анна"}, "Без подстановки"},
    };
    for (const auto& c : cases) {
        // The text goes between JSON quotes unescaped, so a new case must not contain a quote or a
        // backslash.
        useTexts((R"({"orderTitle": ")" + std::string(c.text) + R"("})").c_str());
        EXPECT_EQ(AppTranslates::withValues(AppTranslates::orderTitle, c.values), QString::fromUtf8(c.expected))
            << c.text;
    }
}

TEST_F(AppTranslatesTest, NeedsABuildConfig) {
    // useTexts hasn't run here: even a text with a built-in form needs a build config.
    EXPECT_THROW(AppTranslates::toString(AppTranslates::orderTitle), UninitializedValueError);
}

TEST_F(AppTranslatesTest, UpperCasesWhenTheDesignSaysSo) {
    useTexts(R"({"orderTitle": "Счёт"})");
    EXPECT_EQ(AppTranslates::toUpperCaseIfDefault(AppTranslates::orderTitle), QStringLiteral("СЧЁТ"));
    // The line separator survives the upper-casing, and a built-in text is treated like one from
    // the texts model.
    EXPECT_EQ(AppTranslates::toUpperCaseIfDefault(AppTranslates::dialogConnectTitle),
              QStringLiteral("ПОДКЛЮЧИТЬ\u2028ТЕРМИНАЛ"));
    // caps is a JSON false here and the text "off" in the design tests; both switch upper case
    // off.
    useTexts(R"({"orderTitle": "Счёт"})", R"({"caps": false})");
    EXPECT_EQ(AppTranslates::toUpperCaseIfDefault(AppTranslates::orderTitle), QStringLiteral("Счёт"));
}

TEST(AppTranslatesPlural, ZeroOneAndTwoTakeTheirOwnFormsOtherCountsTheRussianCategory) {
    // Each form is passed as its own name, so the result tells which was chosen. The parameters
    // run few, many, one, other, two, zero; as they share one type, swapped arguments would still
    // compile.
    const auto form = [](qint64 n) {
        return AppTranslates::plural(n, QStringLiteral("few"), QStringLiteral("many"), QStringLiteral("one"),
                                     QStringLiteral("other"), QStringLiteral("two"), QStringLiteral("zero"));
    };
    // The form for two belongs to exactly 2: 22 and -2 are few. Negative counts go by their digits
    // without the sign, so -1 is one and -11 many. The lowest qint64 has no positive counterpart
    // in the type, so a plain negation would overflow; its last digits, 808, give many.
    const struct {
        qint64 count;
        const char* form;
    } cases[] = {
        {0, "zero"},    {1, "one"},
        {2, "two"},     {3, "few"},
        {4, "few"},     {5, "many"},
        {9, "many"},    {10, "many"},
        {11, "many"},   {12, "many"},
        {13, "many"},   {14, "many"},
        {15, "many"},   {19, "many"},
        {20, "many"},   {21, "one"},
        {22, "few"},    {24, "few"},
        {25, "many"},   {31, "one"},
        {100, "many"},  {101, "one"},
        {102, "few"},   {104, "few"},
        {105, "many"},  {111, "many"},
        {112, "many"},  {114, "many"},
        {121, "one"},   {122, "few"},
        {200, "many"},  {1001, "one"},
        {1012, "many"}, {-1, "one"},
        {-2, "few"},    {-3, "few"},
        {-11, "many"},  {std::numeric_limits<qint64>::min(), "many"}, // ...808
    };
    for (const auto& c : cases) EXPECT_EQ(form(c.count), QString::fromLatin1(c.form)) << c.count;

    // Every count from 3 to 200 by its last two digits, teens included: nothing falls to "other".
    for (qint64 n = 3; n <= 200; ++n) {
        // The loop starts at 3 because 0, 1 and 2 have forms of their own that these digit rules
        // don't describe.
        const qint64 lastDigit = n % 10, lastTwo = n % 100;
        // Teens are tested first, as their last digit would mislead: 111 ends in 1, but 111 % 100
        // is 11, so it is many, while 121 leaves 21 and is one.
        const bool teen = lastTwo >= 11 && lastTwo <= 14;
        const char* expected = teen                               ? "many"
                               : lastDigit == 1                   ? "one"
                               : lastDigit >= 2 && lastDigit <= 4 ? "few"
                                                                  : "many";
        EXPECT_EQ(form(n), QString::fromLatin1(expected)) << n;
    }
}

TEST(AppTranslatesPlural, EnglishTakesOneForOneAndOtherForEveryOtherCount) {
    // The language argument at the end switches the rule: 21 is one by the Russian rule and other
    // by the English one. 0 and 2 still take zero and two, although English grammar has no such
    // forms.
    const struct {
        qint64 count;
        const char* form;
    } cases[] = {{0, "zero"},   {1, "one"},    {2, "two"},    {3, "other"},   {5, "other"},
                 {11, "other"}, {21, "other"}, {22, "other"}, {101, "other"}, {-1, "one"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AppTranslates::plural(c.count, QStringLiteral("few"), QStringLiteral("many"), QStringLiteral("one"),
                                        QStringLiteral("other"), QStringLiteral("two"), QStringLiteral("zero"),
                                        QStringLiteral("en")),
                  QString::fromLatin1(c.form))
            << c.count;
    }
}

TEST_F(AppTranslatesTest, PluralBonusInEnglishReadsThePackagedEnglishWords) {
    useTexts("{}");
    // Called without file content, so the packaged translations are used, unlike in the tests that
    // pass a table of their own.
    test::useLanguage(QStringLiteral("en"));
    const struct {
        qint64 count;
        const char* word;
    } cases[] = {{1, "Point"}, {2, "Points"}, {0, "Points"}, {21, "Points"}, {3, "Points"}, {150, "Points"}};
    for (const auto& c : cases) EXPECT_EQ(AppTranslates::pluralBonus(c.count), QString::fromUtf8(c.word)) << c.count;
}

TEST_F(AppTranslatesTest, PluralBonusReadsTheBonusWordsAndTheirOverrides) {
    useTexts("{}");
    // 2 and 3 give the same word from different entries, two and few. 150 ends in 0 and 112 in a
    // teen, so both are many.
    const struct {
        qint64 count;
        const char* word;
    } cases[] = {{0, "Баллов"},  {1, "Балл"},  {2, "Балла"},  {3, "Балла"},    {5, "Баллов"},
                 {11, "Баллов"}, {21, "Балл"}, {22, "Балла"}, {112, "Баллов"}, {150, "Баллов"}};
    for (const auto& c : cases) EXPECT_EQ(AppTranslates::pluralBonus(c.count), QString::fromUtf8(c.word)) << c.count;

    // Replaces the few form alone: 3 changes, while 2 reads the form for two and stays Балла.
    useTexts(R"({"pluralBonusFew": "Бонуса"})");
    EXPECT_EQ(AppTranslates::pluralBonus(3), QStringLiteral("Бонуса"));
    EXPECT_EQ(AppTranslates::pluralBonus(2), QStringLiteral("Балла"));
}

} // namespace
} // namespace gs
