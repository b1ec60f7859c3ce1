/*
 * Up to three QCursors built from skin pictures. zarejestruj fills or clears each slot, and
 * ustawKursor makes one of them the application's override pointer or removes every override.
 * Until zarejestruj has run, every number gives the standard arrow.
 */
#include "ui/pointers.h"

#include "content/skin_names.h"
#include "ui/skin_picture_store.h"

#include <QGuiApplication>
#include <QPixmap>

void KursoryProgramu::zarejestruj(const TfrmPictures &obrazki)
{
    for (int nr = 1; nr <= kLiczbaKursorow; ++nr) {
        const QString nazwa = QStringLiteral("CURSOR_%1").arg(nr);
        const QPixmap obraz = obrazki.picture(nazwa);
        const SkinPicture *wpis = findSkinPicture(nazwa);
        // Pointer number nr is kept in slot nr − 1.
        std::optional<QCursor> &kursor = m_kursory[static_cast<size_t>(nr - 1)];
        // Slots are cleared as well as filled, so registering again removes a pointer whose
        // picture or table entry is gone.
        if (obraz.isNull() || !wpis)
            kursor.reset();
        else
            kursor = QCursor(obraz, wpis->hotSpot.x(), wpis->hotSpot.y());
    }
}

void KursoryProgramu::ustawKursor(int nrKursora) const
{
    const bool znany = nrKursora >= 1 && nrKursora <= kLiczbaKursorow;
    const std::optional<QCursor> *kursor = znany ? &m_kursory[static_cast<size_t>(nrKursora - 1)] : nullptr;
    // The screen pointer is the application's only override pointer, one
    // entry deep on Qt's override stack.
    if (!kursor || !kursor->has_value()) {
        // Every override is popped, leaving the system's standard pointer.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        // changeOverrideCursor replaces the top entry without growing the stack.
        QGuiApplication::changeOverrideCursor(**kursor);
    } else {
        QGuiApplication::setOverrideCursor(**kursor);
    }
}
