#pragma once

#include <QCursor>

#include <array>
#include <optional>

class TfrmPictures;

// The program's three screen pointers, numbers 1 wooden, 2 silver and
// 3 chalk ("CURSOR_1" … "CURSOR_3" of the skin), and the choice of the
// application's screen pointer among them.
class KursoryProgramu
{
public:
    static constexpr int kLiczbaKursorow = 3;

    // Takes the pointer pictures from the skin store, with their hot spots;
    // a missing picture leaves its number unregistered.
    void zarejestruj(const TfrmPictures &obrazki);

    // Makes pointer number nrKursora the screen pointer of the whole
    // application. 0, an unknown number or an unregistered pointer gives the
    // system's standard arrow.
    void ustawKursor(int nrKursora) const;

private:
    std::array<std::optional<QCursor>, kLiczbaKursorow> m_kursory;
};
