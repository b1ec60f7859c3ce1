#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The program's INI files, plain or enciphered, hold a few kB and a few
// thousand lines at most (a thousand players make three thousand); a file far
// larger is not ours, and parsing it could take a gigabyte and many seconds.
// Such a file is not read, and never overwritten.
inline constexpr qint64 kLargestIniFile = 8 * 1024 * 1024;
inline constexpr qsizetype kMostIniLines = 100000;

// A small INI reader and writer with the semantics the program's data files
// were made for: every read has a default, sections and keys keep file order,
// new keys go to the end of their section, names compare without regard to
// letter case, and the first of duplicate sections or keys wins.
class IniFile
{
public:
    IniFile() = default;
    // Reads the file when it exists. A missing file is empty; so is one that
    // cannot be read or is larger than kLargestIniFile or kMostIniLines,
    // which is reported once on standard error and never overwritten by
    // save().
    explicit IniFile(const QString &path);

    // Replaces the content with the given bytes (UTF-8, or Windows-1250 when
    // the bytes are not valid UTF-8; CRLF, LF or lone CR line ends). False,
    // leaving the content empty, when the bytes hold more than kMostIniLines
    // lines.
    bool parse(const QByteArray &bytes);
    // The content as UTF-8 text with CRLF line ends.
    QByteArray toBytes() const;
    // Writes atomically (see writeFileAtomically) to the path given at
    // construction, or the one given. False, with lastError() naming the file
    // and the reason, when the file keeps its old content; always so for the
    // file this object was read from when it could not be read.
    bool save();
    bool saveAs(const QString &path);
    QString lastError() const { return m_lastError; }

    QString path() const { return m_path; }
    // The file was there but was not read (see the constructor).
    bool fileUnreadable() const { return m_fileUnreadable; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue) const;
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    void deleteKey(const QString &section, const QString &key);
    bool sectionExists(const QString &section) const;
    bool keyExists(const QString &section, const QString &key) const;

    QStringList sections() const;
    // The section's keys, and its key=value lines, in file order.
    QStringList sectionKeys(const QString &section) const;
    QStringList sectionValues(const QString &section) const;

    // Says once on standard error that the file was not read for its lines.
    static void reportTooManyLines(const QString &path);

private:
    struct Line
    {
        QString key;   // empty for lines that are not entries (comments, blanks, junk)
        QString value;
        QString raw;   // the original text of a line that is not an entry
    };
    struct Section
    {
        QString name;
        QList<Line> lines;
        QHash<QString, qsizetype> firstLineOfKey; // folded key -> index in lines
        void reindex();
    };

    const Section *findSection(const QString &name) const;
    Section *findSection(const QString &name);
    const Line *findLine(const QString &section, const QString &key) const;

    QString m_path;
    bool m_fileUnreadable = false;
    QString m_lastError;
    // The lines before the first section header live in a nameless section
    // at index 0, so that they are written back where they were.
    QList<Section> m_sections{Section{}};
    QHash<QString, qsizetype> m_firstSectionOfName; // folded name -> index
};
