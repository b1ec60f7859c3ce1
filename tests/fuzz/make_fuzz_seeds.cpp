// Writes the seed corpus of every fuzz target into <output>/<target>/: the
// sample installation's own files, and players' files made by the program's
// own saving code, so that each target starts from what real files hold.
//
//   make_fuzz_seeds <installation folder> <output folder>
#include "fuzz_support.h"

#include "content/catalogue.h"
#include "content/installed_exercises.h"
#include "online/install_plan.h"
#include "options/system_options.h"
#include "platform/cipher.h"
#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "platform/text_codec.h"
#include "players/profiles.h"
#include "players/progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <zip.h>

namespace {

// Aborts the run when a sample file cannot be opened, since its seeds would be missing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "a sample file can be read");
    return file.readAll();
}

// Places every seed in `<output><target>/<name>`, with the output folder ending in "/".
class Seeds
{
public:
    explicit Seeds(const QString &output)
        : m_output(output)
    {
    }

    void add(const char *target, const QString &name, const QByteArray &bytes)
    {
        // The target's folder is created on demand by `writeScratchFile`.
        writeScratchFile(m_output + QString::fromLatin1(target) + u'/' + name, bytes);
    }

private:
    QString m_output;
};

// The bytes a Windows edition would have written for the text.
QByteArray windows1250(const QString &text)
{
    // The table is built once by decoding each of the 256 bytes. When two bytes decode to the same
    // character, the later byte wins, as it is inserted last.
    static const QHash<QChar, char> bytes = [] {
        QHash<QChar, char> table;
        for (int byte = 0; byte < 256; ++byte)
            table.insert(decodeWindows1250(QByteArray(1, char(byte))).front(), char(byte));
        return table;
    }();
    QByteArray encoded;
    for (const QChar character : text)
        encoded += bytes.value(character, '?');
    return encoded;
}

// Each plain INI text of the installation as it is, in Windows-1250 with
// CR LF, and with lone CRs.
void addIniFiles(Seeds &seeds, const QString &installation)
{
    const QStringList files = {QStringLiteral("to.ini"), QStringLiteral("LANG/pl/panel.ini"),
                               QStringLiteral("LANG/pl/okrzyki.ini"), QStringLiteral("LANG/pl/mi/opcje-1.ini"),
                               QStringLiteral("LANG/pl/mi/opcje-7.ini"), QStringLiteral("LANG/pl/mi/opcje-12.ini")};
    for (const QString &file : files) {
        const QByteArray bytes = fileBytes(installation + file);
        // The path is flattened into a seed name: "LANG/pl/panel.ini" becomes "LANG_pl_panel.ini".
        const QString name = QString(file).replace(u'/', u'_');
        QString text = QString::fromUtf8(bytes);
        // Line ends are first made plain LF so the two rewrites below give pure CR LF or pure CR.
        // For example, "a\r\nb" becomes "a\nb", then "a\r\nb" and "a\rb".
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        seeds.add("ini_file_fuzz", name, bytes);
        seeds.add("ini_file_fuzz", QStringLiteral("cp1250_") + name,
                  windows1250(QString(text).replace(u'\n', QStringLiteral("\r\n"))));
        seeds.add("ini_file_fuzz", QStringLiteral("cr_") + name, QString(text).replace(u'\n', u'\r').toUtf8());
    }
}

void addDefinitions(Seeds &seeds, const QString &installation)
{
    const QString exercises = installation + QStringLiteral("EXERCISES/mi/");
    const QString languages = installation + QStringLiteral("LANG/pl/mi/");
    // Every exercise from 1 to `kLiczbaCwiczen`, each with its full and its simplified definition
    // sharing one language file.
    for (int number = 1; number <= kLiczbaCwiczen; ++number) {
        const QByteArray language = fileBytes(plikJezykowy(languages, number));
        for (const bool simplified : {false, true}) {
            const QString definition = plikDefinicji(exercises, number, simplified);
            const QString name = QFileInfo(definition).fileName();
            seeds.add("enciphered_ini_fuzz", name, fileBytes(definition));
            // The definition, the separator and the language file, in the order that `splitFiles`
            // cuts them apart.
            seeds.add("exercise_definition_fuzz", name,
                      fileBytes(definition) + kFileSeparator.toByteArray() + language);
        }
    }
}

// The calls a launch sends: every option of every exercise, as the movie
// gets it, and its replies.
void addMovieCalls(Seeds &seeds, const std::vector<TCwiczenie> &exercises)
{
    for (const TCwiczenie &exercise : exercises) {
        for (const TOpcja &option : exercise.opcje) {
            // Each option reaches the movie as a call to "set_" followed by the option's key, with
            // its value as the only argument.
            const QString function = QStringLiteral("set_") + option.key;
            seeds.add("movie_call_fuzz", exercise.id + u'_' + function,
                      zapytanieWywolania(function, {option.wartosc}).toUtf8());
        }
        seeds.add("movie_call_fuzz", exercise.id + QStringLiteral("_teksty"),
                  zapytanieWywolania(QStringLiteral("set_teksty"), {exercise.teksty}).toUtf8());
    }
    // The reply text holds '&', '<' and '>' so the seed covers characters a reply must escape.
    seeds.add("movie_call_fuzz", QStringLiteral("reply"), odpowiedzWywolania(QStringLiteral("a & <b>")).toUtf8());
}

// Three players with progress in every exercise, saved the way the program
// saves them; the seeds are the files' plain text.
// What the sample movies send in a game: the next button, a clock counting
// down and ending, a result, a trace line.
void addMovieCommands(Seeds &seeds)
{
    // Commands are one per line.
    seeds.add("movie_commands_fuzz", QStringLiteral("game"),
              "NEXT DEACTIVATE\nNEXT ACTIVATE\nTIME 30\nTIME 29\nTIME 10\nTIME 0\nTIME END\nFINISH WIN\n");
    seeds.add("movie_commands_fuzz", QStringLiteral("lost"), "TIME 2\nTIME 1\nTIME 0\nTIME END\nFINISH LOST;3\n");
    seeds.add("movie_commands_fuzz", QStringLiteral("presentation"), "TEST krok 1\nFINISH NEUTRAL;0\n");
    seeds.add("movie_commands_fuzz", QStringLiteral("instruction"),
              "NEXT DEACTIVATE\nSAY Zapamiętaj cyfry i wpisz je w tej samej kolejności.\nTIME 30\n");
}

void addPlayers(Seeds &seeds, std::vector<TCwiczenie> exercises)
{
    // Players are saved under the scratch folder, not the output folder; only their files' bytes
    // become seeds.
    const QString folder = scratchFolder() + QStringLiteral("seed-profiles/");
    TGracze players;
    for (const QString &name : {QStringLiteral("Ola"), QStringLiteral("Jan"), QStringLiteral("Zosia_2")}) {
        // The second argument is 1 for Jan and 0 for the others. The players are reloaded from the
        // folder after each addition.
        require(DodajProfil(folder, players, name, name == u"Jan" ? 1 : 0).dodano(), "a seed player is added");
        WczytajProfile(folder, players);
    }
    for (qsizetype player = 0; player < players.idGraczy.size(); ++player) {
        WybierzGracza(players, players.nazwyGraczy[player]);
        // All saves of one player use this data, with the player's index plus 2 as its last value.
        const TDanePostepu data{folder, players, exercises, int(player) + 2};
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            TCwiczenie &exercise = exercises[i];
            // Levels rotate by exercise and player, so two players save different levels for the
            // same exercise. Attempts at the chosen level are 3, 10, 17 and so on, and wins 0, 3,
            // 6 and so on.
            exercise.poziom = int((i + std::size_t(player)) % kLiczbaPoziomow);
            exercise.postepTN = int(i % kPodpoziomyNauki);
            exercise.postepProby[std::size_t(exercise.poziom)] = int(i) * 7 + 3;
            exercise.postepWygrane[std::size_t(exercise.poziom)] = int(i) * 3;
            exercise.liczbaWinTN = int(i % 4);
            exercise.liczbaLostTN = int(i % 3);
            // Each kind of progress of exercise i is saved separately, and any failure ends the
            // run.
            for (const int kind : {kPostepPoziom, kPostepPodpoziom, kPostepProby, kPostepWygrane, kPostepWartosci,
                                   kPostepWinLostTN})
                require(ZapiszPostep(kind, int(i), data), "seed progress is saved");
        }
        // Saved once per player, after all of that player's exercises.
        require(ZapiszPostep(kPostepOczko, 0, data) && ZapiszPostep(kPostepAktywny, 0, data),
                "a seed player is saved");
    }
    // Read after every player is saved, so the profiles text lists all three.
    const QByteArray profiles = OdszyfrujTekst(fileBytes(plikProfili(folder))).toUtf8();
    for (const QString &id : players.idGraczy) {
        // Progress seeds come from the file each player's id names.
        const QByteArray enciphered = fileBytes(plikPostepu(folder, id));
        const QByteArray progress = OdszyfrujTekst(enciphered).toUtf8();
        seeds.add("enciphered_ini_fuzz", id + QStringLiteral(".ini"), enciphered);
        // The players target takes the profiles text and one player's progress, joined by the
        // separator.
        seeds.add("players_fuzz", id, profiles + kFileSeparator.toByteArray() + progress);
        seeds.add("statistics_fuzz", id, progress);
    }
    seeds.add("enciphered_ini_fuzz", QStringLiteral("profiles.ini"), fileBytes(plikProfili(folder)));
}

void addSystemOptions(Seeds &seeds)
{
    // One file is overwritten by both saves; each seed copies its bytes right after its save.
    const QString file = scratchFolder() + QStringLiteral("seed-fla.set");
    TOpcjeSystemowe options;
    require(ZapiszOpcjeSystemowe(file, options), "the default options are saved");
    seeds.add("system_options_fuzz", QStringLiteral("defaults"), fileBytes(file));
    options.typdrap = 4;
    options.plik = QStringLiteral("moje tło.jpg");
    options.Muzyka1 = QStringLiteral("101010");
    options.koldrap = 0x336699;
    require(ZapiszOpcjeSystemowe(file, options), "changed options are saved");
    seeds.add("system_options_fuzz", QStringLiteral("changed"), fileBytes(file));
    // The changed options file also seeds the plain INI reader.
    seeds.add("ini_file_fuzz", QStringLiteral("fla.set"), fileBytes(file));
}

// The replies the update service sends: a newer version in one line and in
// several, in each encoding a reply may come in, with and without a digest.
void addUpdateReplies(Seeds &seeds)
{
    // Fields are separated by '^', and each is a key, '=' and a value.
    const QString newer = QStringLiteral("nr_wersji=2.1.0.3^adres_url=https://serwis.kordela.example/pliki/kd2.cab"
                                         "^wielkosc=5120^linkTarget=https://www.kordela.example/nowosci/"
                                         "^nr_komunikatu=7");
    seeds.add("update_reply_fuzz", QStringLiteral("newer"), newer.toUtf8());
    seeds.add("update_reply_fuzz", QStringLiteral("lines"),
              QString(newer).replace(u'^', QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toUtf8());
    seeds.add("update_reply_fuzz", QStringLiteral("digest"),
              (newer + QStringLiteral("^sha256=") + QString(64, u'a')).toUtf8());
    seeds.add("update_reply_fuzz", QStringLiteral("same"),
              QStringLiteral("nr_wersji=" KORDELA_VERSION_TEXT "^adres_url=^linkTarget=").toUtf8());
    const QString polish = QStringLiteral("nr_wersji=2.0.1^linkTarget=https://www.kordela.example/łódź/");
    seeds.add("update_reply_fuzz", QStringLiteral("cp1250"), windows1250(polish));
    // UTF-8 text preceded by its byte-order mark.
    seeds.add("update_reply_fuzz", QStringLiteral("utf8_mark"), QByteArray("\xEF\xBB\xBF") + polish.toUtf8());
    QByteArray utf16("\xFF\xFE", 2);
    // The UTF-16 code units are appended in the machine's byte order after the FF FE mark.
    utf16.append(reinterpret_cast<const char *>(polish.utf16()), polish.size() * 2);
    seeds.add("update_reply_fuzz", QStringLiteral("utf16_mark"), utf16);
}

// The message service's replies, each with a file of opened messages as
// the program writes it.
void addMessageReplies(Seeds &seeds)
{
    // The file of opened messages, in INI form with CR LF line ends.
    const QByteArray shown = "[Komunikaty]\r\nKom3=1\r\nKom12=1\r\n";
    const QByteArray separator = kFileSeparator.toByteArray();
    // Reply and opened-messages file joined by the separator; the "lines" seed has an empty second
    // file.
    seeds.add("message_reply_fuzz", QStringLiteral("new"), "^#^Nowości^kom=14" + separator + shown);
    seeds.add("message_reply_fuzz", QStringLiteral("opened"), "<html>^#^Nowości^kom=12" + separator + shown);
    seeds.add("message_reply_fuzz", QStringLiteral("lines"),
              windows1250(QStringLiteral("\r\n^#^\r\nZajęcia w szkole\r\n^\r\nkom=7\r\n")) + separator);
}

// One entry of a seed archive: a file of the installation, or a folder
// (no file) or a link (its target as the file) with those Unix modes.
struct ArchiveEntry
{
    // The name stored in the archive.
    const char *name;
    // A path relative to the installation, the link's target for a link, or null for a folder.
    const char *file;
    // Unix type and permission bits; S_ISDIR and S_ISLNK select how the entry is added.
    unsigned mode;
};

// Builds the archive in one scratch file, truncated on each call, and returns its bytes. `system`
// chooses how the entries' attributes are written.
QByteArray archiveOf(const QString &installation, std::initializer_list<ArchiveEntry> entries, zip_uint8_t system)
{
    const QString path = scratchFolder() + QStringLiteral("seed.zip");
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    require(archive != nullptr, "a seed archive is made");
    for (const ArchiveEntry &entry : entries) {
        zip_int64_t index = -1;
        if (S_ISDIR(entry.mode)) {
            index = zip_dir_add(archive, entry.name, ZIP_FL_ENC_UTF_8);
        } else {
            // A link's content is its target text; a file's content is the installation file read
            // whole.
            const QByteArray bytes = S_ISLNK(entry.mode) ? QByteArray(entry.file)
                                                         : fileBytes(installation + QString::fromUtf8(entry.file));
            // libzip frees the copy it is given once the archive is written.
            void *copy = std::malloc(std::size_t(bytes.size()) + 1);
            std::memcpy(copy, bytes.constData(), std::size_t(bytes.size()));
            zip_source_t *source = zip_source_buffer(archive, copy, zip_uint64_t(bytes.size()), 1);
            index = zip_file_add(archive, entry.name, source, ZIP_FL_ENC_UTF_8);
        }
        require(index >= 0, "a seed archive takes its entry");
        // For Unix the mode goes into the high 16 bits of the external attributes. Otherwise the
        // DOS directory attribute 0x10 or the archive attribute 0x20 is used.
        const zip_uint32_t attributes = system == ZIP_OPSYS_UNIX ? zip_uint32_t(entry.mode) << 16
                                                                 : (S_ISDIR(entry.mode) ? 0x10 : 0x20);
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, system, attributes);
    }
    // The archive is only written to disk at `zip_close`.
    require(zip_close(archive) == 0, "a seed archive is written");
    return fileBytes(path);
}

// Update archives of the installation's small files: made on Unix and on
// Windows, and refused ones, with a link and with the update's own names.
void addArchives(Seeds &seeds, const QString &installation)
{
    constexpr unsigned folder = S_IFDIR | 0755;
    constexpr unsigned plain = S_IFREG | 0644;
    // Folders, a plain file and a file with execute bits, made on Unix.
    seeds.add("archive_check_fuzz", QStringLiteral("unix.zip"),
              archiveOf(installation,
                        {{"LANG/", nullptr, folder}, {"LANG/pl/", nullptr, folder},
                         {"LANG/pl/mi/opcje-1.ini", "LANG/pl/mi/opcje-1.ini", plain},
                         {"EXERCISES/kit/siatka.js", "EXERCISES/kit/siatka.js", S_IFREG | 0755},
                         {"to.ini", "to.ini", plain}},
                        ZIP_OPSYS_UNIX));
    // Names with backslashes and DOS attributes. The data comes from the installation's file with
    // forward slashes.
    seeds.add("archive_check_fuzz", QStringLiteral("windows.zip"),
              archiveOf(installation,
                        {{"SOUNDS\\", nullptr, folder}, {"SOUNDS\\music.qml", "SOUNDS/music.qml", plain},
                         {"strony.ini", "strony.ini", plain}},
                        ZIP_OPSYS_DOS));
    // An entry is placed under the first reserved place of the update.
    const QString reserved = MiejscaAktualizacji::zastrzezone().value(0);
    const QByteArray reservedName = (reserved + QStringLiteral("/plan")).toUtf8();
    // One plain entry alongside a link to a path outside, a name beginning with "..", and a name
    // under a reserved place.
    seeds.add("archive_check_fuzz", QStringLiteral("refused.zip"),
              archiveOf(installation,
                        {{"to.ini", "to.ini", plain}, {"LANG", "../../etc", S_IFLNK | 0777},
                         {"../to.ini", "to.ini", plain}, {reservedName.constData(), "to.ini", plain}},
                        ZIP_OPSYS_UNIX));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Exits with status 2 and a usage line unless given exactly two folders.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <installation folder> <output folder>\n");
        return 2;
    }
    silenceQtMessages();
    // Both folders are made absolute and end in "/", since the seed paths are built by plain
    // concatenation.
    const QString installation = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    Seeds seeds(QDir(QString::fromLocal8Bit(argv[2])).absolutePath() + u'/');
    SilentDialogPort dialogs;
    std::vector<TCwiczenie> exercises = WczytajCwiczeniaInstalacji(installation, dialogs).cwiczenia;
    // Each exercise is set to level 0 before its option values seed the movie calls.
    for (TCwiczenie &exercise : exercises)
        UstawPoziom(exercise, 0);

    addIniFiles(seeds, installation);
    addDefinitions(seeds, installation);
    addMovieCalls(seeds, exercises);
    addMovieCommands(seeds);
    // `addPlayers` takes its own copy of the exercises, so its progress changes stay out of this
    // list.
    addPlayers(seeds, exercises);
    addSystemOptions(seeds);
    addUpdateReplies(seeds);
    addMessageReplies(seeds);
    addArchives(seeds, installation);
    return 0;
}
