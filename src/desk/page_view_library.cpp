/*
 * Finds the web library and resolves its factory on the first request for a page view, then caches
 * the result for the rest of the run. The folders come from the one set with
 * ustawFolderBibliotekiStron or, when none is set, from folderyBibliotekiStron for the program
 * folder.
 */
#include "desk/page_view_library.h"

#include "desk/page_view.h"
#include "session/folders.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

namespace {

QString &folderBiblioteki()
{
    static QString folder;
    return folder;
}

FabrykaWidokuStrony fabryka()
{
    // Runs only once, so the folder must be set before the first view is made. A failed search is
    // cached as well: later calls get nullptr with no retry and no second warning.
    static FabrykaWidokuStrony znaleziona = [] {
        const QStringList foldery = folderBiblioteki().isEmpty()
                                        ? folderyBibliotekiStron(QCoreApplication::applicationDirPath())
                                        : QStringList{folderBiblioteki() + u'/'};
        QStringList bledy;
        for (const QString &folder : foldery) {
            // A library whose factory resolves is never deleted, so its code stays loaded.
            auto *biblioteka = new QLibrary(folder + QStringLiteral("kordela_web"));
            if (const auto funkcja = reinterpret_cast<FabrykaWidokuStrony>(biblioteka->resolve(kFabrykaWidokuStrony)))
                return funkcja;
            bledy.append(biblioteka->errorString());
            delete biblioteka;
        }
        qWarning().noquote() << "The web pages cannot be shown:" << bledy.join(QStringLiteral("; "));
        return FabrykaWidokuStrony{};
    }();
    return znaleziona;
}

} // namespace

WidokStrony *utworzWidokStrony(QWidget *rodzic)
{
    const FabrykaWidokuStrony utworz = fabryka();
    return utworz ? utworz(rodzic) : nullptr;
}

void ustawFolderBibliotekiStron(const QString &folder)
{
    folderBiblioteki() = folder;
}
