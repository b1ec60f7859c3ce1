/*
 * Builds and reads the XML strings that carry calls into a movie and their replies.
 * zapytanieWywolania wraps a function name and escaped string arguments in an invoke element, and
 * rozbierzZapytanie reads them back. odpowiedzWywolania and trescOdpowiedzi do the same for a
 * single string reply. Both writers share one escaper, so a value survives the round trip except
 * for the characters XML cannot carry, which are dropped.
 */
#include "platform/movie_request.h"

#include <QXmlStreamReader>

namespace {

// XML cannot carry most control characters, U+FFFE, U+FFFF or a lone
// surrogate: one of them in a text would void the whole call, so it is
// dropped. A CR goes as a reference, since a reader turns a raw CR into LF.
QString escaped(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == u'&')
            text += QStringLiteral("&amp;");
        else if (c == u'<')
            text += QStringLiteral("&lt;");
        else if (c == u'>')
            text += QStringLiteral("&gt;");
        else if (c == u'\r')
            text += QStringLiteral("&#13;");
        else if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate())
            text += value.sliced(i++, 2);
        else if (c == u'\t' || c == u'\n' || (c >= 0x20 && !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF))
            text += QChar(c);
    }
    return text;
}

} // namespace

QString zapytanieWywolania(const QString &function, const QStringList &arguments)
{
    QString request = QStringLiteral("<invoke name=\"") + function + QStringLiteral("\" returntype=\"xml\"><arguments>");
    for (const QString &argument : arguments)
        request += QStringLiteral("<string>") + escaped(argument) + QStringLiteral("</string>");
    return request + QStringLiteral("</arguments></invoke>");
}

bool rozbierzZapytanie(const QString &request, QString &function, QStringList &arguments)
{
    QXmlStreamReader xml(request);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("invoke"))
        return false;
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    QStringList values;
    // Under invoke only arguments elements are accepted, each holding only string elements. Any
    // other element makes the whole request invalid rather than being skipped.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("arguments"))
            return false;
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("string"))
                return false;
            values << xml.readElementText();
        }
    }
    // Reads to the end so that broken trailing markup sets the error flag checked below. A request
    // without a name is refused as well.
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() || name.isEmpty())
        return false;
    function = name;
    arguments = values;
    return true;
}

QString odpowiedzWywolania(const QString &value)
{
    return QStringLiteral("<string>") + escaped(value) + QStringLiteral("</string>");
}

QString trescOdpowiedzi(const QString &reply)
{
    QXmlStreamReader xml(reply);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("string"))
        return QString();
    // The reply <string>a&amp;b</string> gives "a&b". A broken reply gives "", just as a missing
    // one does.
    const QString text = xml.readElementText();
    return xml.hasError() ? QString() : text;
}
