/*
 * Keeps an INI file enciphered on disk: Odszyfruj reads the file whole and deciphers it into the
 * in-memory IniFile, the INI methods forward to that copy, and Zaszyfruj or ZaszyfrujZPliku
 * encipher plain text line by line through zapisz into writeFileAtomically. SzyfrujOpcje runs
 * ZaszyfrujZPliku over a fixed grid of exercise file names and gathers the failures.
 */
#include "platform/encrypted_ini.h"

#include "platform/atomic_file.h"
#include "platform/cipher.h"
#include "platform/file_read.h"
#include "platform/text_codec.h"

#include <QDir>

TZaszyfrowaneIni::TZaszyfrowaneIni(const QString &plikSzyfrowany)
    : m_plikSzyfrowany(plikSzyfrowany)
{
}

bool TZaszyfrowaneIni::Odszyfruj()
{
    // Empties the working copy first, so every early return below leaves an empty INI rather than
    // the content of an earlier read.
    m_roboczy.parse({});
    QByteArray szyfr;
    const FileRead odczyt = readWholeFile(m_plikSzyfrowany, kLargestIniFile, szyfr);
    reportUnreadFile(m_plikSzyfrowany, odczyt, kLargestIniFile);
    // Missing is not refused here: its empty bytes decipher to an empty text, which parses as an
    // empty INI.
    if (odczyt == FileRead::Unreadable || odczyt == FileRead::TooLarge)
        return false;
    // A character the cipher cannot write back would make every later save
    // of this file fail; dropping it loses one character, not the file.
    qsizetype pominiete = 0;
    const QString jawny = OdszyfrujTekst(szyfr, &pominiete);
    if (pominiete > 0)
        reportFileProblemOnce(m_plikSzyfrowany, QStringLiteral("damaged: bytes outside the cipher were dropped"));
    // The appended CR LF ends the last line like the others; a parse failure is taken as too many
    // lines.
    if (!m_roboczy.parse((jawny + QStringLiteral("\r\n")).toUtf8())) {
        IniFile::reportTooManyLines(m_plikSzyfrowany);
        return false;
    }
    return true;
}

bool TZaszyfrowaneIni::Zaszyfruj()
{
    return zapisz(QString::fromUtf8(m_roboczy.toBytes()), m_plikSzyfrowany);
}

bool TZaszyfrowaneIni::ZaszyfrujZPliku(const QString &plikJawny)
{
    QByteArray bajty;
    // Any result but Read counts as an error, including a missing source file.
    if (readWholeFile(plikJawny, kLargestIniFile, bajty) != FileRead::Read) {
        m_ostatniBlad = QStringLiteral("Nie można odczytać pliku %1.").arg(plikJawny);
        return false;
    }
    return zapisz(decodeUtf8OrWindows1250(bajty), plikJawny);
}

// Enciphers line by line, so that a refused character is reported with its
// line in the source text; empty lines are dropped.
bool TZaszyfrowaneIni::zapisz(const QString &tekstJawny, const QString &skad)
{
    m_ostatniBlad.clear();
    // The enciphered CR LF codes (kKodCR, kKodLF), not real line breaks: they end each line inside
    // the text, while deciphering skips real CR and LF.
    const QByteArray koniecWiersza = SzyfrujTekst(u"\r\n").szyfr;
    QByteArray szyfr;
    szyfr.reserve(tekstJawny.size() + 2);
    const QStringList wiersze = tekstJawny.split(u'\n');
    for (qsizetype i = 0; i < wiersze.size(); ++i) {
        QStringView wiersz = wiersze[i];
        // Splitting on LF and dropping a trailing CR accepts both LF and CR LF source lines.
        if (wiersz.endsWith(u'\r'))
            wiersz.chop(1);
        if (wiersz.isEmpty())
            continue;
        const WynikSzyfrowania wynik = SzyfrujTekst(wiersz);
        if (!wynik) {
            ZnakSpozaSzyfru znak = *wynik.blad;
            znak.wiersz = i + 1;
            m_ostatniBlad = skad + QStringLiteral(": ") + znak.opis();
            return false;
        }
        szyfr += wynik.szyfr;
        szyfr += koniecWiersza;
    }
    // A real CR LF ends the file's single line of bytes.
    szyfr += "\r\n";
    return writeFileAtomically(m_plikSzyfrowany, szyfr, m_ostatniBlad);
}

QString TZaszyfrowaneIni::ReadString(const QString &sekcja, const QString &klucz, const QString &domyslna) const
{
    return m_roboczy.readString(sekcja, klucz, domyslna);
}

void TZaszyfrowaneIni::WriteString(const QString &sekcja, const QString &klucz, const QString &wartosc)
{
    m_roboczy.writeString(sekcja, klucz, wartosc);
}

int TZaszyfrowaneIni::ReadInteger(const QString &sekcja, const QString &klucz, int domyslna) const
{
    return m_roboczy.readInteger(sekcja, klucz, domyslna);
}

void TZaszyfrowaneIni::WriteInteger(const QString &sekcja, const QString &klucz, int wartosc)
{
    m_roboczy.writeInteger(sekcja, klucz, wartosc);
}

void TZaszyfrowaneIni::DeleteKey(const QString &sekcja, const QString &klucz)
{
    m_roboczy.deleteKey(sekcja, klucz);
}

QStringList TZaszyfrowaneIni::ReadSection(const QString &sekcja) const
{
    return m_roboczy.sectionKeys(sekcja);
}

QStringList TZaszyfrowaneIni::ReadSectionValues(const QString &sekcja) const
{
    return m_roboczy.sectionValues(sekcja);
}

bool SzyfrujOpcje(const QString &folderCwiczen, const QStringList &kodyEdycji, QStringList &bledy)
{
    const QDir cwiczenia(folderCwiczen);
    // Only errors added by this call decide the result, so entries already in bledy do not make it
    // false.
    const qsizetype bledyPrzed = bledy.size();
    for (const QString &kod : kodyEdycji) {
        for (const QString &prefiks : {QString(), QStringLiteral("d")}) {
            for (int nr = 1; nr <= 19; ++nr) {
                // For example prefix "d" and nr 7 give "d07.ini", enciphered into
                // "<code>/_d07.ini"; each code makes 38 files.
                const QString nazwa = prefiks + QString::number(nr).rightJustified(2, u'0') + QStringLiteral(".ini");
                TZaszyfrowaneIni ini(cwiczenia.filePath(kod + QStringLiteral("/_") + nazwa));
                if (!ini.ZaszyfrujZPliku(cwiczenia.filePath(kod + u'/' + nazwa)))
                    bledy.append(ini.OstatniBlad());
            }
        }
    }
    return bledy.size() == bledyPrzed;
}
