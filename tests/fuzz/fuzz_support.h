#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <utility>

// What the fuzz targets share: their inputs as Qt bytes, a scratch folder for
// the parsers that read files, and the sample installation they start from.

// Between the two files of a two-file input ("\xFF\xFE": never in an
// enciphered file, nor in UTF-8 text).
inline constexpr QByteArrayView kFileSeparator("\xFF\xFE", 2);

inline QByteArrayView inputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The part before the first separator, and the part after it (empty when
// there is none).
std::pair<QByteArrayView, QByteArrayView> splitFiles(QByteArrayView input);

// A folder of this process for the files a parser reads, made once, on a
// memory file system where there is one so that saves cost no disk syncs;
// ends with "/".
QString scratchFolder();

// Writes the bytes as the whole file, making its folder; aborts when it
// cannot, since every later finding would be false.
void writeScratchFile(const QString &path, QByteArrayView bytes);

// The text enciphered as the program would write it, except that each
// character the cipher cannot hold is left as its raw UTF-8 bytes: damage the
// decoder must drop. Lets a target mutate the plain INI text of a players'
// file while the file it reads stays enciphered.
QByteArray encipherLeniently(QByteArrayView plain);

// Drops Qt's messages: the parsers report damaged files on standard error,
// and printing each would slow the run down to a crawl.
void silenceQtMessages();

// The sample installation the build made, ending with "/".
QString sampleInstallation();

// Ends the run with a message when a promise of the code under test is
// broken: libFuzzer then keeps the input that broke it.
void require(bool condition, const char *promise);
