/*
 * Reads ZIP archives through libzip. open discards any earlier archive, opens the new one
 * read-only with consistency checks, and builds the entry list from each entry's stat and external
 * attributes. extract then streams one entry, chosen by index, to a file in 64 KiB chunks and
 * checks the byte count against the size recorded at open. The reader owns the libzip handle, and
 * close frees it; open and the destructor both call close. fail stores the error text and returns
 * false, so each failure path is a single statement.
 */
#include "platform/zip_reader.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

namespace {

constexpr qint64 kChunk = 64 * 1024;

// Unix archives keep st_mode in the upper 16 bits of the external attributes. For example,
// 0x81A40000 >> 16 is octal 0100644: a regular file with permissions 0644.
ZipEntry::Kind kindOf(const QString &name, zip_uint8_t system, zip_uint32_t attributes, int &permissions)
{
    permissions = -1;
    if (system == ZIP_OPSYS_UNIX) {
        const mode_t mode = attributes >> 16;
        if (mode != 0)
            permissions = int(mode & 0777);
        // Some tools write the permissions without a file type: a file.
        if (S_ISLNK(mode))
            return ZipEntry::Kind::Link;
        if (S_ISDIR(mode))
            return ZipEntry::Kind::Folder;
        // Type bits that are set but mean none of file, folder or link (a FIFO, socket or device)
        // make the entry Special. A mode with no type bits falls through to the name test.
        if ((mode & S_IFMT) != 0 && !S_ISREG(mode))
            return ZipEntry::Kind::Special;
    }
    // DOS and Windows archives mark a folder with an attribute bit, and
    // every tool ends a folder's name with a separator.
    constexpr zip_uint32_t kDosFolder = 0x10;
    // For Unix archives the attribute bit is not consulted, so only a trailing separator can still
    // mark a folder there.
    if (name.endsWith(u'/') || name.endsWith(u'\\') || (system != ZIP_OPSYS_UNIX && (attributes & kDosFolder)))
        return ZipEntry::Kind::Folder;
    return ZipEntry::Kind::File;
}

} // namespace

ZipReader::~ZipReader()
{
    close();
}

void ZipReader::close()
{
    if (m_archive)
        zip_discard(m_archive);
    m_archive = nullptr;
    m_entries.clear();
}

bool ZipReader::fail(const QString &what)
{
    m_error = what;
    return false;
}

bool ZipReader::open(const QString &path)
{
    close();
    int code = 0;
    // ZIP_CHECKCONS makes libzip check the directory against the archive's local headers, so a
    // damaged archive fails here rather than during extraction.
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!m_archive) {
        // No archive exists yet to ask for a message, so the text is built from the returned code.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return fail(reason);
    }
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_stat_index(m_archive, zip_uint64_t(i), 0, &stat) != 0
            || zip_file_get_external_attributes(m_archive, zip_uint64_t(i), 0, &system, &attributes) != 0) {
            // The reason is read before close, because close discards the archive that holds it.
            const QString reason = QString::fromUtf8(zip_strerror(m_archive));
            close();
            return fail(reason);
        }
        ZipEntry entry;
        entry.name = QString::fromUtf8(stat.name);
        entry.size = stat.size;
        entry.kind = kindOf(entry.name, system, attributes, entry.permissions);
        m_entries.append(entry);
    }
    return true;
}

bool ZipReader::extract(int index, const QString &targetPath)
{
    // The index is checked against the list built by open, which also rejects any call made after
    // close.
    if (!m_archive || index < 0 || index >= m_entries.size())
        return fail(QStringLiteral("no such entry"));
    zip_file_t *source = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
    if (!source)
        return fail(QString::fromUtf8(zip_strerror(m_archive)));
    QFile target(targetPath);
    // If the target cannot be opened, the read loop is skipped, but the entry is still closed
    // below.
    bool ok = target.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!ok)
        m_error = target.errorString();
    const quint64 declared = m_entries[index].size;
    quint64 written = 0;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    while (ok) {
        const zip_int64_t read = zip_fread(source, buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0) {
            // A wrong checksum shows here, at the end of the entry.
            ok = fail(QString::fromUtf8(zip_file_strerror(source)));
        } else if (read == 0) {
            // A 10-byte entry that yields 10 bytes and then 0 succeeds; if it yields 8 and then 0,
            // it fails.
            ok = written == declared || fail(QStringLiteral("the entry is shorter than it declares"));
            break;
        } else if ((written += quint64(read)) > declared) {
            ok = fail(QStringLiteral("the entry is longer than it declares"));
        } else if (target.write(buffer.constData(), read) != read) {
            ok = fail(target.errorString());
        }
    }
    zip_fclose(source);
    // The flush brings buffered write errors to light; QFile's destructor closes the file.
    if (ok && !target.flush())
        ok = fail(target.errorString());
    return ok;
}
