#pragma once

#include <QObject>

#include <functional>
#include <optional>

class QEvent;
struct StanAplikacji;

// The program's keyboard shortcuts and its deaf right mouse button: one
// filter on the application object sees every input event of every window,
// movies and dialogs included, before it is delivered.

// What a shortcut does. Each action reports whether it handled its key; a
// key that is not handled goes on to the focused control.
class TAkcjeKlawiszy
{
public:
    virtual ~TAkcjeKlawiszy() = default;

    virtual bool AkcjaEnter() = 0;
    virtual bool AkcjaEscape() = 0;
    virtual bool WybierzPoprzedni() = 0;
    virtual bool WybierzNastepny() = 0;
    virtual bool AkcjaPauza() = 0;
    virtual bool AkcjaTak() = 0;
    virtual bool AkcjaNie() = 0;
};

enum class TAkcjaKlawisza { Enter, Escape, Poprzedni, Nastepny, Pauza, Tak, Nie };

// The key table: the action of a key (a Qt::Key) in the interface language
// of row nrJezyka, whose "yes" letter is T, Y, J or O; none for other keys.
// Letters are the same with or without shift.
std::optional<TAkcjaKlawisza> AkcjaKlawisza(int klawisz, int nrJezyka);

class TObslugaKomunikatow : public QObject
{
public:
    TObslugaKomunikatow(TAkcjeKlawiszy &akcje, const StanAplikacji &stan, QObject *rodzic = nullptr);

    // True when the event is taken and must not be delivered: every press,
    // release or double click of the right mouse button and every context
    // menu request; a shortcut key whose action handled it.
    bool ObsluzKomunikat(QObject *odbiorca, QEvent *zdarzenie);

    // F9, beside the key table: the teacher's window. Windows marked with
    // the property "wlasneKlawisze", and their dialogs, keep all their keys.
    void ustawOknoNauczyciela(std::function<void()> otworz);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    bool wykonaj(TAkcjaKlawisza akcja);

    TAkcjeKlawiszy &m_akcje;
    const StanAplikacji &m_stan;
    std::function<void()> m_oknoNauczyciela;
};
