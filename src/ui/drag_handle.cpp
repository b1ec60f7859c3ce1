/*
 * Moves a widget by the pointer's travel since the press: its start position plus the current
 * global point minus the starting one. UchwytPrzesuwania feeds a strip's mouse events into that
 * rule through an event filter owned by the strip.
 */
#include "ui/drag_handle.h"

#include <QMouseEvent>

void PrzeciaganieOkna::zacznij(QWidget *okno, QPoint punktGlobalny)
{
    m_okno = okno;
    m_start = okno->pos();
    m_punktStartu = punktGlobalny;
}

bool PrzeciaganieOkna::przesun(QPoint punktGlobalny)
{
    if (!m_okno)
        return false;
    // For example, a window at (100, 50) pressed at (300, 200) and dragged to (310, 195) moves to
    // (110, 45).
    m_okno->move(m_start + punktGlobalny - m_punktStartu);
    return true;
}

void PrzeciaganieOkna::zakoncz()
{
    m_okno = nullptr;
}

UchwytPrzesuwania::UchwytPrzesuwania(QWidget *pasek, QWidget *okno)
    : QObject(pasek)
    , m_okno(okno)
{
    pasek->installEventFilter(this);
}

bool UchwytPrzesuwania::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mysz = static_cast<QMouseEvent *>(zdarzenie);
        if (mysz->button() != Qt::LeftButton)
            break;
        m_przeciaganie.zacznij(m_okno, mysz->globalPosition().toPoint());
        // Taking the press keeps it from reaching the strip itself.
        return true;
    }
    case QEvent::MouseMove:
        // A move with no drag going on passes through to the strip.
        if (m_przeciaganie.przesun(static_cast<QMouseEvent *>(zdarzenie)->globalPosition().toPoint()))
            return true;
        break;
    case QEvent::MouseButtonRelease:
        m_przeciaganie.zakoncz();
        break;
    default:
        break;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}
