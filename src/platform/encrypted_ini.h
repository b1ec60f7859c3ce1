#pragma once

#include "platform/ini_file.h"

#include <QString>
#include <QStringList>

// An INI file kept enciphered on disk (see cipher.h), so that players cannot
// read or edit their data and the exercise definitions with a text editor.
//
// On disk: one line of bytes 0x01..0x7E followed by CR LF; a file split into
// several lines reads as their joined text. The plain text is the INI text
// with every non-empty line followed by CR LF.
//
// The working copy is an IniFile in memory: no plain text ever reaches the
// disk, and destroying the object has nothing to delete. Use one object per
// operation: construct, Odszyfruj, read and write, Zaszyfruj when something
// was written. Nothing written reaches the file without Zaszyfruj.
//
// The INI operations keep the names the program's data code uses; they
// forward to the working copy's IniFile::readString, writeString,
// readInteger, writeInteger, deleteKey, sectionKeys (ReadSection) and
// sectionValues (ReadSectionValues), with the same semantics.
class TZaszyfrowaneIni
{
public:
    // Remembers the path; does not read the file.
    explicit TZaszyfrowaneIni(const QString &plikSzyfrowany);

    QString plikSzyfrowany() const { return m_plikSzyfrowany; }

    // Deciphers the file into the working copy. A missing file is an empty
    // INI. Damaged content is never an error: it deciphers byte by byte,
    // bytes outside the cipher are dropped (said once per file on standard
    // error), and whatever cannot be found reads as its default; so the next
    // Zaszyfruj writes a whole file again. Returns false, with an empty INI,
    // only when the file exists but cannot be read or is larger than
    // kLargestIniFile or kMostIniLines, so that a caller can keep from
    // overwriting it.
    bool Odszyfruj();

    // Enciphers the working copy into the file, atomically (see
    // writeFileAtomically), creating the file's folder when missing. Returns
    // false, with OstatniBlad() saying why, when a character cannot be
    // enciphered (the file is then not touched) or the file cannot be written
    // (it keeps its old content).
    bool Zaszyfruj();
    // The same, with the plain text taken from the given file (UTF-8 or
    // Windows-1250) instead of the working copy; a missing or unreadable
    // source is an error.
    bool ZaszyfrujZPliku(const QString &plikJawny);
    QString OstatniBlad() const { return m_ostatniBlad; }

    QString ReadString(const QString &sekcja, const QString &klucz, const QString &domyslna) const;
    void WriteString(const QString &sekcja, const QString &klucz, const QString &wartosc);
    int ReadInteger(const QString &sekcja, const QString &klucz, int domyslna) const;
    void WriteInteger(const QString &sekcja, const QString &klucz, int wartosc);
    void DeleteKey(const QString &sekcja, const QString &klucz);
    // The keys of the section, and its key=value lines, in file order.
    QStringList ReadSection(const QString &sekcja) const;
    QStringList ReadSectionValues(const QString &sekcja) const;

private:
    bool zapisz(const QString &tekstJawny, const QString &skad);

    QString m_plikSzyfrowany;
    IniFile m_roboczy;
    QString m_ostatniBlad;
};

// The developer command "Szyfruj opcje": for each edition code, each prefix
// "" and "d" and NN 01..19, enciphers <folderCwiczen>/<code>/<prefix>NN.ini
// into _<prefix>NN.ini beside it. Every file that could not be made adds its
// reason to bledy; returns true when none was added. The edition codes are
// the caller's (the content layer's code table), in table order.
bool SzyfrujOpcje(const QString &folderCwiczen, const QStringList &kodyEdycji, QStringList &bledy);
