#pragma once

#include "platform/zip_reader.h"

#include <QList>
#include <QString>
#include <QStringList>

// An update archive judged whole before anything is written: its entries
// with the paths they will take inside the installation.
struct OcenaArchiwum
{
    bool bezpieczne = false;
    QString powod;        // why not, for the log
    QStringList sciezki;  // per entry: the relative path, "/" separated, no trailing "/"
    quint64 rozmiar = 0;  // uncompressed bytes of all files
};

// Refuses the whole archive when an entry would land outside the
// installation or is not a plain file or folder: "..", ".", an empty piece,
// an absolute path, a drive letter, a link, a device; when two entries
// name one path or a file stands where another entry needs a folder; when
// an entry names one of `zastrzezone` (the update's own files) or what lies
// under it; and when the files together pass the limit. A "\" counts as a
// separator, as Windows tools write it.
OcenaArchiwum OcenArchiwum(const QList<ZipEntry> &wpisy, quint64 limit, const QStringList &zastrzezone);
