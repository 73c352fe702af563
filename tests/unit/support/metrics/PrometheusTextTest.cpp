#include "support/metrics/PrometheusText.h"

#include <gtest/gtest.h>

namespace gs {
namespace {

TEST(PrometheusText, FamiliesCarryHelpAndTypeLinesBeforeTheirSamples) {
    PrometheusText text;
    text.family(QStringLiteral("demo_up"), "gauge", QStringLiteral("Whether it is up."));
    text.sample(1);
    text.family(QStringLiteral("demo_total"), "counter", QStringLiteral("Events, by kind."));
    text.sample(3, {{QStringLiteral("kind"), QStringLiteral("a")}, {QStringLiteral("side"), QStringLiteral("b")}});
    text.sample(-2, {{QStringLiteral("kind"), QStringLiteral("старое_сообщение")}});
    EXPECT_EQ(text.utf8(), QStringLiteral("# HELP demo_up Whether it is up.\n"
                                          "# TYPE demo_up gauge\n"
                                          "demo_up 1\n"
                                          "# HELP demo_total Events, by kind.\n"
                                          "# TYPE demo_total counter\n"
                                          "demo_total{kind=\"a\",side=\"b\"} 3\n"
                                          "demo_total{kind=\"старое_сообщение\"} -2\n")
                               .toUtf8());
}

TEST(PrometheusText, LabelValuesAndHelpTextsAreEscaped) {
    struct Case {
        QString raw;
        QString label;
        QString help;
    };
    const std::vector<Case> cases{
        {QStringLiteral("plain"), QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("say \"hi\""), QStringLiteral("say \\\"hi\\\""), QStringLiteral("say \"hi\"")},
        {QStringLiteral("a\\b"), QStringLiteral("a\\\\b"), QStringLiteral("a\\\\b")},
        {QStringLiteral("two\nlines"), QStringLiteral("two\\nlines"), QStringLiteral("two\\nlines")},
        {QStringLiteral("\\\"\n"), QStringLiteral("\\\\\\\"\\n"), QStringLiteral("\\\\\"\\n")},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrometheusText::escapeLabelValue(c.raw), c.label) << c.raw.toStdString();
        EXPECT_EQ(PrometheusText::escapeHelp(c.raw), c.help) << c.raw.toStdString();
    }
    PrometheusText text;
    text.family(QStringLiteral("demo_info"), "gauge", QStringLiteral("Two\nlines"));
    text.sample(1, {{QStringLiteral("id"), QStringLiteral("x\"} 9\nevil 1")}});
    EXPECT_EQ(text.utf8(), QByteArray("# HELP demo_info Two\\nlines\n# TYPE demo_info gauge\n"
                                      "demo_info{id=\"x\\\"} 9\\nevil 1\"} 1\n"));
}

} // namespace
} // namespace gs
