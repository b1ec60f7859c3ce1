#include "platform/file_version.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

// The block other tools (and the update check) find in our program files.
[[gnu::used]] const char kVersionBlock[] = "KORDELA-VERSION-BLOCK:" KORDELA_VERSION_TEXT ";";
constexpr char kVersionMarker[] = "KORDELA-VERSION-BLOCK:";

constexpr int kOwnVersion[4] = {KORDELA_VERSION_MAJOR, KORDELA_VERSION_MINOR, KORDELA_VERSION_PATCH,
                                KORDELA_VERSION_TWEAK};

} // namespace

QString formatVersion(const QString &format, const int (&numbers)[4])
{
    QString text;
    int next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'd' && next < 4) {
            text += QString::number(numbers[next++]);
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

QString WersjaPliku(const QString &plik, const QString &format)
{
    if (plik.isEmpty() || plik == QCoreApplication::applicationFilePath())
        return formatVersion(format, kOwnVersion);

    QFile file(plik);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The marker text itself is in the file too (it is what we search with),
    // so take the first occurrence that is followed by a version.
    static const QRegularExpression fourNumbers(QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5});"));
    QRegularExpressionMatch match;
    for (qsizetype at = bytes.indexOf(kVersionMarker); at >= 0 && !match.hasMatch();
         at = bytes.indexOf(kVersionMarker, at + 1)) {
        const qsizetype start = at + qsizetype(sizeof kVersionMarker) - 1;
        match = fourNumbers.match(QString::fromLatin1(bytes.mid(start, 24)));
    }
    if (!match.hasMatch())
        return {};
    int numbers[4];
    for (int i = 0; i < 4; ++i)
        numbers[i] = match.captured(i + 1).toInt() & 0xFFFF;
    return formatVersion(format, numbers);
}
