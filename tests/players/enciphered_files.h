#pragma once

#include "platform/cipher.h"

#include <QFile>
#include <QString>
#include <QStringList>

// Reading and writing enciphered files the way a hand editor would, past the
// code under test.

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every non-empty line of the plain text, in file order.
inline QStringList plainLines(const QString &path)
{
    QStringList lines = OdszyfrujTekst(readBytes(path)).split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    lines.removeAll(QString());
    return lines;
}

// Writes the plain INI text enciphered; returns false when it could not.
inline bool writeEnciphered(const QString &path, const QString &plain)
{
    const WynikSzyfrowania enciphered = SzyfrujTekst(plain);
    QFile file(path);
    return enciphered && file.open(QIODevice::WriteOnly) && file.write(enciphered.szyfr + "\r\n") > 0;
}
