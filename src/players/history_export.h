#pragma once

#include "players/class_history.h"
#include "players/class_overview.h"

#include <QByteArray>
#include <QString>

// The class's results for spreadsheets: CSV in UTF-8 with a byte-order mark
// (so that spreadsheet programs which do not guess still read Polish letters),
// a header line, commas, quotes only where a field needs them and CRLF line
// ends. Dates and times are in ISO form of the computer's time zone and
// numbers are whole, so that any locale reads them as dates and numbers.

// One line per result from `od` on: every player (or only the player at
// index `gracz`) by name, each in time order.
QByteArray csvWynikow(const Klasa &klasa, qint64 od, int gracz = -1);

// The overview as a table: one line per player and exercise played or
// trained, then one per exercise for the whole class.
QByteArray csvPrzegladu(const Klasa &klasa, const PrzegladKlasy &przeglad);

// Writes an export whole or not at all: a missing folder or one that cannot
// be written leaves no file behind, and `blad` says why in plain words.
bool zapiszEksport(const QString &plik, const QByteArray &tresc, QString &blad);
