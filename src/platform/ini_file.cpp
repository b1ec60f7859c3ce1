/*
 * Parses INI bytes into a list of sections, each a list of lines that are either key=value entries
 * or raw text kept as it was, and writes them back in the same order, so comments and blank lines
 * survive. Two hashes, keyed by the trimmed, case-folded name, point to the first section of a
 * name and to the first line of a key in each section. Every change to sections or lines must
 * extend or rebuild these hashes.
 */
#include "platform/ini_file.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "platform/text_codec.h"

namespace {

// " Gracz " and "gracz" fold to the same name, both in lookups and when finding duplicates.
QString fold(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

// A value written with a line break would split into a second, bogus line.
QString singleLine(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// Counted on the bytes, before anything is made of them: CR and LF are
// single bytes in UTF-8 and Windows-1250 alike.
qsizetype lineEnds(QByteArrayView bytes)
{
    qsizetype ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A CR counts only when no LF follows it, so CR LF is one line end: "a\r\nb\rc\n" gives 3.
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++ends;
    }
    return ends;
}

// CR LF, LF and a lone CR each end a line; a line break at the very end
// opens no further line.
QList<QStringView> splitLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        // For "a\r\n\r\nb" this yields "a", "" and "b"; the LF after a CR is skipped, so CR LF
        // makes a single break.
        lines.append(text.sliced(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

} // namespace

void IniFile::Section::reindex()
{
    firstLineOfKey.clear();
    // The first of duplicate keys wins: walk backwards so it is inserted last.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (!lines[i].key.isEmpty())
            firstLineOfKey.insert(fold(lines[i].key), i);
    }
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    QByteArray bytes;
    const FileRead read = readWholeFile(path, kLargestIniFile, bytes);
    m_fileUnreadable = read == FileRead::Unreadable || read == FileRead::TooLarge;
    reportUnreadFile(path, read, kLargestIniFile);
    // A file with too many lines is marked like an unreadable one, so save() will not overwrite
    // content it never read.
    if (!parse(bytes)) {
        m_fileUnreadable = true;
        reportTooManyLines(path);
    }
}

void IniFile::reportTooManyLines(const QString &path)
{
    reportFileProblemOnce(path, QStringLiteral("more than %1 lines: not read, and left as it is").arg(kMostIniLines));
}

bool IniFile::parse(const QByteArray &bytes)
{
    m_sections.clear();
    m_firstSectionOfName.clear();
    // The nameless section is put back before the line count is checked, so a refused parse still
    // leaves the one-section empty state.
    m_sections.append(Section{});
    if (lineEnds(bytes) > kMostIniLines)
        return false;

    const QString text = decodeUtf8OrWindows1250(bytes);
    for (const QStringView rawView : splitLines(text)) {
        const QString raw = rawView.toString();
        const QString trimmed = raw.trimmed();
        // Any trimmed line that starts with [ and holds a ] is a header. Its name is the trimmed
        // text before the first ], and anything after that ] is dropped: "[ Gracz 1 ] ;x" becomes
        // "[Gracz 1]".
        if (trimmed.startsWith(u'[') && trimmed.contains(u']')) {
            Section section;
            section.name = trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
            m_sections.append(section);
            continue;
        }
        const qsizetype equals = raw.indexOf(u'=');
        Line line;
        // The split is at the first =, so "a=b=c" has the value "b=c". A ; comment, or a line with
        // nothing but spaces before its =, is kept raw.
        if (!trimmed.startsWith(u';') && equals > 0 && !raw.left(equals).trimmed().isEmpty()) {
            line.key = raw.left(equals).trimmed();
            line.value = raw.mid(equals + 1).trimmed();
        } else {
            line.raw = raw;
        }
        m_sections.last().lines.append(line);
    }

    // The first of duplicate sections wins: walk backwards so it is inserted last.
    for (qsizetype i = m_sections.size() - 1; i >= 1; --i)
        m_firstSectionOfName.insert(fold(m_sections[i].name), i);
    for (Section &section : m_sections)
        section.reindex();
    return true;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        const Section &section = m_sections[i];
        // Section 0 gets no header, so the lines before the first header go back there. Entries
        // lose their original spacing, and the output is UTF-8 even when the input was read as
        // Windows-1250.
        if (i > 0)
            text += u'[' + section.name + QStringLiteral("]\r\n");
        for (const Line &line : section.lines) {
            text += line.key.isEmpty() ? line.raw : line.key + u'=' + line.value;
            text += QStringLiteral("\r\n");
        }
    }
    return text.toUtf8();
}

bool IniFile::save()
{
    return saveAs(m_path);
}

bool IniFile::saveAs(const QString &path)
{
    // The refusal holds only for the path the file was read from; saveAs() to another path writes
    // the content held in memory.
    if (m_fileUnreadable && path == m_path) {
        m_lastError = QStringLiteral("Plik %1 nie dał się odczytać, więc nie zostanie nadpisany.").arg(path);
        return false;
    }
    return writeFileAtomically(path, toBytes(), m_lastError);
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    const auto found = m_firstSectionOfName.constFind(fold(name));
    // Index 0 is never in the map, so the nameless leading section cannot be found by name. The
    // pointer points into m_sections and stays valid only until a section is appended.
    return found == m_firstSectionOfName.cend() ? nullptr : &m_sections[*found];
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    const auto found = m_firstSectionOfName.constFind(fold(name));
    return found == m_firstSectionOfName.cend() ? nullptr : &m_sections[*found];
}

const IniFile::Line *IniFile::findLine(const QString &section, const QString &key) const
{
    const Section *found = findSection(section);
    if (!found)
        return nullptr;
    const auto line = found->firstLineOfKey.constFind(fold(key));
    return line == found->firstLineOfKey.cend() ? nullptr : &found->lines[*line];
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Line *line = findLine(section, key);
    return line ? line->value : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const Line *line = findLine(section, key);
    if (!line)
        return defaultValue;
    bool ok = false;
    // Base 10 only: "12abc", "" and "0x10" all give the default.
    const int value = line->value.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any non-zero number is true; "true" or "yes" is not a number and gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString cleanKey = singleLine(key).trimmed();
    // A key containing = would be split at that = when read back, so it is dropped silently, as is
    // an empty key.
    if (cleanKey.isEmpty() || cleanKey.contains(u'='))
        return;
    Section *target = findSection(section);
    if (!target) {
        Section added;
        added.name = singleLine(section).trimmed();
        m_firstSectionOfName.insert(fold(added.name), m_sections.size());
        m_sections.append(added);
        target = &m_sections.last();
    }
    const auto existing = target->firstLineOfKey.constFind(fold(cleanKey));
    if (existing != target->firstLineOfKey.cend()) {
        // Only the first of duplicate keys changes, and it keeps its place in the file.
        target->lines[*existing].value = singleLine(value).trimmed();
        return;
    }
    // Append after the section's last entry, so blank lines that separate it
    // from the next section stay where they are.
    qsizetype at = target->lines.size();
    // Blank lines at the end are passed over, but a comment stops the walk: lines "a=1", "", ""
    // give at 1, while "a=1", ";c" give at 2.
    while (at > 0 && target->lines[at - 1].key.isEmpty() && target->lines[at - 1].raw.trimmed().isEmpty())
        --at;
    target->lines.insert(at, Line{cleanKey, singleLine(value).trimmed(), {}});
    // The insert shifts the indices of later lines, so the key index is rebuilt.
    target->reindex();
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Section *target = findSection(section);
    if (!target)
        return;
    const QString folded = fold(key);
    const auto before = target->lines.size();
    // Removes every line with the key, duplicates too, not only the one that lookups find.
    target->lines.removeIf([&](const Line &line) { return !line.key.isEmpty() && fold(line.key) == folded; });
    if (target->lines.size() != before)
        target->reindex();
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::keyExists(const QString &section, const QString &key) const
{
    return findLine(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (qsizetype i = 1; i < m_sections.size(); ++i) {
        // A section is listed only if the map points to it, so a duplicate name appears once, at
        // its first place.
        if (m_firstSectionOfName.value(fold(m_sections[i].name)) == i)
            names.append(m_sections[i].name);
    }
    return names;
}

QStringList IniFile::sectionKeys(const QString &section) const
{
    QStringList keys;
    if (const Section *found = findSection(section)) {
        for (const Line &line : found->lines) {
            if (!line.key.isEmpty())
                keys.append(line.key);
        }
    }
    return keys;
}

QStringList IniFile::sectionValues(const QString &section) const
{
    QStringList values;
    if (const Section *found = findSection(section)) {
        for (const Line &line : found->lines) {
            if (!line.key.isEmpty())
                values.append(line.key + u'=' + line.value);
        }
    }
    return values;
}
