/*
 * Renders JSON and received bodies for the log within a byte limit. bodyLogText() picks the
 * source: the body's text run through a masking function when there is no parse, its own text when
 * the parse holds no credential, else the parse written out by BoundedWriter with masks. cutText()
 * then shortens the result and notes the full size.
 */
#include "support/json/JsonLogText.h"

#include "support/json/CredentialMembers.h"
#include "support/json/JsonBigInteger.h"

namespace gs {

namespace {

// The longest head of the text that ends on a whole UTF-8 character.
size_t utf8Head(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text.size();
    // text[cut] is the first byte dropped; while it is a continuation byte, the cut would split a
    // character. For the bytes 61 C3 A9 and limit 2, text[2] is A9, so the cut moves to 1 and
    // keeps only 61.
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

// Everything is appended through put(), which clips at m_limit, so the output may stop in the
// middle of a token and need not be valid JSON.
class BoundedWriter {
public:
    explicit BoundedWriter(size_t limit) : m_limit(limit) {}

    bool full() const { return m_out.size() >= m_limit; }
    std::string take() { return std::move(m_out); }

    void value(const Json& value) {
        if (full()) return;
        if (value.is_object()) {
            put("{");
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) put(",");
                first = false;
                text(key);
                put(":");
                if (isCredentialMember(key))
                    text(kCredentialMask);
                else
                    this->value(member);
                if (full()) return;
            }
            put("}");
        } else if (value.is_array()) {
            put("[");
            for (size_t i = 0; i < value.size() && !full(); ++i) {
                if (i > 0) put(",");
                this->value(value[i]);
            }
            put("]");
        } else if (value.is_string()) {
            text(value.get_ref<const std::string&>());
        } else if (const auto digits = bigIntegerDigits(value)) {
            put(*digits);
        } else {
            put(value.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }

private:
    // A text's head only: escaping never shortens it, so no more is needed to fill the line.
    void text(std::string_view value) {
        const std::string head(value.substr(0, utf8Head(value, m_limit - std::min(m_limit, m_out.size()))));
        // Bytes that are not valid UTF-8 become U+FFFD here, where the default handler would
        // throw.
        put(Json(head).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    void put(std::string_view piece) { m_out.append(piece.substr(0, m_limit - std::min(m_limit, m_out.size()))); }

    size_t m_limit;
    std::string m_out;
};

// A key at any depth counts, since one match is enough to rule out showing the body's own text.
bool holdsCredential(const Json& value) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            if (isCredentialMember(key) || holdsCredential(member)) return true;
    } else if (value.is_array()) {
        for (const Json& element : value)
            if (holdsCredential(element)) return true;
    }
    return false;
}

// The text is given one byte past the limit, so a cut is seen.
QString cutText(const std::string& text, qsizetype fullSize, QString (*mask)(const QString&)) {
    const size_t head = utf8Head(text, kLoggedBodyBytes);
    const QString shown = mask(QString::fromUtf8(text.data(), static_cast<qsizetype>(head)));
    if (head == text.size()) return shown;
    return shown + QStringLiteral("…[обрезано, всего %1 байт]").arg(fullSize);
}

QString unchanged(const QString& text) { return text; }

} // namespace

std::string jsonLogText(const Json& value, size_t limit) {
    BoundedWriter writer(limit);
    writer.value(value);
    return writer.take();
}

QString bodyLogText(const QByteArray& body, const Json* parsed) {
    // The extra byte tells a cut body from a whole one: 4096 bytes pass uncut, while 4097 or more
    // give a 4097-byte head that cutText() shortens and marks.
    const std::string head = body.left(kLoggedBodyBytes + 1).toStdString();
    if (!parsed) return cutText(head, body.size(), maskCredentialsInText);
    if (!holdsCredential(*parsed)) return cutText(head, body.size(), unchanged);
    return cutText(jsonLogText(*parsed, kLoggedBodyBytes + 1), body.size(), unchanged);
}

} // namespace gs
