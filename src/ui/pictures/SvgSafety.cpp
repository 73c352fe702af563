/*
 * Reads an SVG as a stream of XML tokens and stops at the first thing that must keep it from being
 * drawn, returning the reason as text. svgRefusal drives the reader and keeps the nesting depth
 * and the style flag, while the small helpers judge declarations, attributes and style text. The
 * helpers for references all end in isOwnReference, so what counts as inside the document is
 * decided in one place. An empty result means that the whole stream was read without a refusal or
 * an XML error.
 */
#include "ui/pictures/SvgSafety.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace gs {

namespace {

// Far deeper than any drawing needs; the renderer walks the tree recursively.
constexpr int kMaxDepth = 256;

// Points inside the document ("#id") or carries its own data.
bool isOwnReference(QStringView reference) {
    // Trimming comes first so that " #shade " is judged like "#shade". An empty reference names
    // nothing and passes; "pic.png" is refused just as a full web address is, because a relative
    // path also leaves the document.
    const QStringView trimmed = reference.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) ||
           trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

std::optional<QString> outsideReference(QStringView reference) {
    if (isOwnReference(reference)) return std::nullopt;
    return QStringLiteral("The SVG picture refers to an outside resource: ") + reference.trimmed().toString();
}

// Style text: every url(...) must stay inside the document, and nothing is imported.
std::optional<QString> styleRefusal(const QString& style) {
    if (style.contains(QLatin1String("@import"), Qt::CaseInsensitive))
        return QStringLiteral("The SVG picture imports a style sheet");
    // The group captures what follows the optional opening quote, up to the next quote or bracket:
    // url( '#a' ) yields "#a" and url(pic.png) yields "pic.png". It is static so that the pattern
    // is compiled once.
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*['"]?([^'")]*))"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto match = url.globalMatch(style); match.hasNext();)
        if (auto refusal = outsideReference(match.next().capturedView(1))) return refusal;
    return std::nullopt;
}

std::optional<QString> elementRefusal(const QXmlStreamReader& reader) {
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        // name() leaves out the namespace prefix, so this matches both "href" and "xlink:href".
        if (attribute.name() == QLatin1String("href"))
            if (auto refusal = outsideReference(attribute.value())) return refusal;
        // Presentation attributes can hold references too: fill="url(#shade)" passes, while
        // fill="url(other.svg#shade)" is refused.
        if (attribute.value().contains(QLatin1String("url("), Qt::CaseInsensitive))
            if (auto refusal = styleRefusal(attribute.value().toString())) return refusal;
    }
    return std::nullopt;
}

std::optional<QString> declarationsRefusal(const QXmlStreamReader& reader) {
    // An entity with its value written in the document has neither identifier and passes.
    for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations())
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
            return QStringLiteral("The SVG picture declares an outside entity: ") + entity.systemId().toString();
    return std::nullopt;
}

} // namespace

std::optional<QString> svgRefusal(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    int depth = 0;
    bool inStyle = false;
    while (!reader.atEnd()) {
        std::optional<QString> refusal;
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD: refusal = declarationsRefusal(reader); break;
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget() == QLatin1String("xml-stylesheet"))
                refusal = QStringLiteral("The SVG picture links a style sheet");
            break;
        case QXmlStreamReader::StartElement:
            // The root element has depth 1, so 256 levels pass and the 257th returns at once.
            if (++depth > kMaxDepth)
                return QStringLiteral("The SVG picture nests deeper than ") + QString::number(kMaxDepth);
            inStyle = reader.name() == QLatin1String("style");
            refusal = elementRefusal(reader);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            inStyle = false;
            break;
        case QXmlStreamReader::Characters:
            // Text in a CDATA section also arrives as Characters, so a style sheet wrapped in one
            // is read here too.
            if (inStyle) refusal = styleRefusal(reader.text().toString());
            break;
        default: break;
        }
        if (refusal) return refusal;
    }
    // A parse error ends the loop as well, so it has to be asked for afterwards. Empty input ends
    // here, since it holds no root element.
    if (reader.hasError()) return QStringLiteral("Not a readable SVG picture: ") + reader.errorString();
    return std::nullopt;
}

} // namespace gs
