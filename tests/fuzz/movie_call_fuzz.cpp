// The external-call format between the program and its movies: any text as
// a request or a reply must be parsed without harm, and any arguments the
// program sends, or value a movie returns, must arrive as they were sent.
#include "fuzz_support.h"

#include "platform/movie_host.h"

#include <QStringList>

namespace {

// What of a text reaches the other side: XML cannot carry most control
// characters, U+FFFE, U+FFFF or a lone surrogate.
QString carried(const QString &text)
{
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            kept += text.sliced(i++, 2);
        else if (c == u'\t' || c == u'\n' || c == u'\r' || (c >= u' ' && !c.isSurrogate() && c.unicode() < 0xFFFE))
            kept += c;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(inputBytes(data, size));

    QString function;
    QStringList arguments;
    if (rozbierzZapytanie(text, function, arguments)) {
        QString functionAgain;
        QStringList argumentsAgain;
        require(rozbierzZapytanie(zapytanieWywolania(QStringLiteral("f"), arguments), functionAgain, argumentsAgain),
                "a request's arguments are sent again");
        require(argumentsAgain == arguments, "arguments sent again arrive unchanged");
    }
    trescOdpowiedzi(text);

    // One argument per unit separator: the program's texts never hold it.
    const QStringList sent = text.split(QChar(0x1F));
    require(rozbierzZapytanie(zapytanieWywolania(QStringLiteral("startuj"), sent), function, arguments),
            "every request the program builds is a request");
    require(function == u"startuj" && arguments.size() == sent.size(), "every argument arrives");
    for (qsizetype i = 0; i < sent.size(); ++i)
        require(arguments[i] == carried(sent[i]), "an argument arrives as it was sent");
    require(trescOdpowiedzi(odpowiedzWywolania(text)) == carried(text), "a movie's reply arrives as it was returned");
    return 0;
}
