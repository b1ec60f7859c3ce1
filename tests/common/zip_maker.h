#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <zip.h>

// Writes ZIP archives for the tests with libzip, names and kinds exactly as
// given, the dangerous ones included.
struct ZipMakerEntry
{
    QString name;
    QByteArray bytes;
    // The Unix file type and permissions; 0 leaves the archive's default.
    unsigned mode = 0;
    bool stored = false; // uncompressed, so that a test can find and damage its bytes
};

inline void makeZip(const QString &path, const QList<ZipMakerEntry> &entries)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr) << "zip_open " << error;
    for (const ZipMakerEntry &entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        zip_int64_t index = -1;
        if (S_ISDIR(entry.mode)) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip copies the bytes when told to free them; it then owns the copy.
            void *copy = ::malloc(std::max<size_t>(size_t(entry.bytes.size()), 1));
            ::memcpy(copy, entry.bytes.constData(), size_t(entry.bytes.size()));
            zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(entry.bytes.size()), 1);
            index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index >= 0 && entry.stored)
                zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
        ASSERT_GE(index, 0) << "cannot add " << name.constData() << ": " << zip_strerror(archive);
        if (entry.mode != 0)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(entry.mode) << 16);
    }
    ASSERT_EQ(zip_close(archive), 0) << zip_strerror(archive);
}

// Changes one byte of the first place the marker stands in the file.
inline void damageFile(const QString &path, const QByteArray &marker)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf(marker);
    ASSERT_GE(at, 0);
    bytes[at + marker.size() / 2] = char(bytes[at + marker.size() / 2] ^ 0x55);
    file.seek(0);
    file.write(bytes);
}
