#include "desk/page_view_library.h"

#include "desk/page_view.h"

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
    static FabrykaWidokuStrony znaleziona = [] {
        const QString folder =
            folderBiblioteki().isEmpty() ? QCoreApplication::applicationDirPath() : folderBiblioteki();
        auto *biblioteka = new QLibrary(folder + QStringLiteral("/kordela_web"));
        const auto funkcja = reinterpret_cast<FabrykaWidokuStrony>(biblioteka->resolve(kFabrykaWidokuStrony));
        if (!funkcja)
            qWarning().noquote() << "The web pages cannot be shown:" << biblioteka->errorString();
        return funkcja;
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
