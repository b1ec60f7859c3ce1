// encipher <plain.ini> <enciphered.ini>   enciphers a plain INI file
// encipher --decipher <enciphered.ini>    prints the plain text of one
#include "platform/cipher.h"
#include "platform/encrypted_ini.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// Writes the message and a newline to stderr and returns exit status 1, so callers can return its
// result straight from main.
int fail(const QString &message)
{
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    return 1;
}

int decipher(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot read %1").arg(path));
    // The deciphered text goes to stdout as UTF-8 bytes, with no newline added.
    const QByteArray plain = OdszyfrujTekst(file.readAll()).toUtf8();
    std::fwrite(plain.constData(), 1, std::size_t(plain.size()), stdout);
    return 0;
}

int encipher(const QString &plainPath, const QString &encipheredPath)
{
    TZaszyfrowaneIni ini(encipheredPath);
    // On failure the reason comes from the INI object's OstatniBlad.
    if (!ini.ZaszyfrujZPliku(plainPath))
        return fail(ini.OstatniBlad());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QStringLiteral("--decipher"))
        return decipher(args[1]);
    // A first argument starting with a dash is never taken as a file, so a mistyped option such as
    // --decypher falls through to the usage text.
    if (args.size() == 2 && !args[0].startsWith(u'-'))
        return encipher(args[0], args[1]);
    return fail(QStringLiteral("usage: encipher <plain.ini> <enciphered.ini>\n"
                               "       encipher --decipher <enciphered.ini>"));
}
