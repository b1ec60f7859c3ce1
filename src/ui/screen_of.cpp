/*
 * Falls back to the primary screen when the widget is null or has no screen.
 */
#include "ui/screen_of.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QScreen *ekranOkna(const QWidget *okno)
{
    QScreen *ekran = okno ? okno->screen() : nullptr;
    return ekran ? ekran : QGuiApplication::primaryScreen();
}
