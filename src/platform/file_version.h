#pragma once

#include <QString>

// The version of a program file of ours, formatted with four "%d"
// placeholders ("%d.%d.%d.%d" gives "2.0.0.1"). Our program files carry
// their version as a marked block of text; an empty file name means the
// running program. A file without the block gives an empty text.
QString WersjaPliku(const QString &plik, const QString &format);

// Fills the "%d" placeholders of the format with the numbers, in order.
QString formatVersion(const QString &format, const int (&numbers)[4]);
