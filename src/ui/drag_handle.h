#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// Drags a window (or a child widget inside its parent) with the mouse: a
// left press starts, each move follows the pointer, the release ends it.
// The pointer's travel is the same in global and in parent coordinates, so
// one rule serves a top-level window and a child.
class PrzeciaganieOkna
{
public:
    void zacznij(QWidget *okno, QPoint punktGlobalny);
    // True while a drag is going on (the move was taken).
    bool przesun(QPoint punktGlobalny);
    void zakoncz();

private:
    QPointer<QWidget> m_okno;
    QPoint m_start;
    QPoint m_punktStartu;
};

// Makes a strip of a window its drag handle: a left press on the strip
// drags the whole window.
class UchwytPrzesuwania : public QObject
{
public:
    UchwytPrzesuwania(QWidget *pasek, QWidget *okno);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QWidget *m_okno;
    PrzeciaganieOkna m_przeciaganie;
};
