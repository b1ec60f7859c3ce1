#pragma once

#include <QList>
#include <QString>

struct zip;

// One entry of a ZIP archive as its central directory describes it.
struct ZipEntry
{
    enum class Kind { File, Folder, Link, Special };

    QString name; // the stored path, in UTF-8 (older archives' code page guessed)
    quint64 size = 0; // uncompressed bytes
    Kind kind = Kind::File;
    // The Unix permission bits (0777) when the archive was made on Unix,
    // else -1.
    int permissions = -1;
};

// Reads ZIP archives: the list of entries first, so that a caller can judge
// the whole archive before writing anything, then entry by entry.
class ZipReader
{
public:
    ZipReader() = default;
    ZipReader(const ZipReader &) = delete;
    ZipReader &operator=(const ZipReader &) = delete;
    ~ZipReader();

    // Opens the archive and reads its directory, checking that it is
    // consistent. False, with error(), when it is not a readable archive.
    bool open(const QString &path);
    void close();

    const QList<ZipEntry> &entries() const { return m_entries; }
    QString error() const { return m_error; }

    // Writes the bytes of the entry to a new file at the path. False, with
    // error(), on a damaged entry (a wrong checksum, more or fewer bytes than
    // it declares) or a failed write; the file may then hold part of it.
    bool extract(int index, const QString &targetPath);

private:
    bool fail(const QString &what);

    zip *m_archive = nullptr;
    QList<ZipEntry> m_entries;
    QString m_error;
};
