/*
 * Shared helpers for the fuzz targets. A two-file input is cut at the first separator. Every
 * parser that reads files works in one scratch folder per process, created on first use. Files are
 * written whole, and any failure ends the run through `require`. Text is enciphered one character
 * at a time, and Qt's message output is turned off.
 */
#include "fuzz_support.h"

#include "platform/cipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

std::pair<QByteArrayView, QByteArrayView> splitFiles(QByteArrayView input)
{
    // Only the first separator counts. For "ab\xFF\xFEcd" the split is "ab" and "cd", and an input
    // without a separator is the first file whole with an empty second.
    const qsizetype at = input.indexOf(kFileSeparator);
    if (at < 0)
        return {input, {}};
    return {input.first(at), input.sliced(at + kFileSeparator.size())};
}

QString scratchFolder()
{
    // Built on the first call only. The static QTemporaryDir lives until the process exits and
    // removes the folder then.
    static const QString folder = [] {
        const QString memory = QStringLiteral("/dev/shm");
        const QString base = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
        static QTemporaryDir dir(base + QStringLiteral("/kordela-fuzz-XXXXXX"));
        require(dir.isValid(), "a scratch folder can be made");
        return dir.path() + u'/';
    }();
    return folder;
}

void writeScratchFile(const QString &path, QByteArrayView bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a scratch file can be opened");
    require(file.write(bytes.data(), bytes.size()) == bytes.size(), "a scratch file can be written");
}

QByteArray encipherLeniently(QByteArrayView plain)
{
    const QString text = QString::fromUtf8(plain);
    QByteArray enciphered;
    enciphered.reserve(plain.size());
    for (const QChar character : text) {
        // One character at a time, so a character the cipher rejects does not fail the whole text.
        // Only that character stays as raw UTF-8.
        const WynikSzyfrowania one = SzyfrujTekst(QStringView(&character, 1));
        enciphered += one ? one.szyfr : QString(character).toUtf8();
    }
    return enciphered;
}

void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

QString sampleInstallation()
{
    return QStringLiteral(KORDELA_INSTALL_ROOT "/");
}

void require(bool condition, const char *promise)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    // Aborting makes libFuzzer treat the input as a crash and keep it.
    std::abort();
}
