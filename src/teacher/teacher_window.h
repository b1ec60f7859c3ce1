#pragma once

#include "players/class_history.h"
#include "teacher/class_source.h"

#include <QWidget>

class QChartView;
class QComboBox;
class QLabel;
class TabelaPrzegladu;

// The teacher's window: the class overview over a chosen period, a chart of
// the chosen player's progress per exercise, and the exports (CSV of the
// results or of the overview, PDF report of the player or of the class).
// It reads the class when opened and writes nothing but the exports.
class OknoNauczyciela : public QWidget
{
    Q_OBJECT

public:
    explicit OknoNauczyciela(ZrodloKlasy zrodlo, QWidget *rodzic = nullptr);

    // Reads the class again (the players may have played since) and shows it.
    void odswiez();
    // The player whose chart is shown, by name; false when there is none.
    bool wybierzGracza(const QString &nazwa);

private:
    void zbudujUklad();
    void pokazPrzeglad();
    void pokazWykres();
    void wypelnijCwiczeniaGracza();
    void eksportuj(const QString &tytul, const QString &nazwaPliku, const QString &filtr, bool pdf, bool klasa);
    OkresHistorii okres() const;
    int gracz() const;

    ZrodloKlasy m_zrodlo;
    Klasa m_klasa;
    qint64 m_teraz = 0;
    QComboBox *m_okres = nullptr;
    TabelaPrzegladu *m_tabela = nullptr;
    QComboBox *m_gracz = nullptr;
    QComboBox *m_cwiczenie = nullptr;
    QChartView *m_wykres = nullptr;
    QLabel *m_komunikat = nullptr;
};
