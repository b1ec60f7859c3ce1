#pragma once

#include <QString>
#include <QUrl>

// The addresses of the web page windows. The local pages are file paths
// with a fragment or a query appended, as the windows are given them.

// folderPomocy + edition + "/index.html#1".
QString stronaPomocy(const QString &folderPomocy, const QString &kodEdycji);
// folderInfo + edition + "/index.html?rtus=" + the learner-kind code.
QString stronaOProgramie(const QString &folderInfo, const QString &kodEdycji, const QString &rtus);
// folderZrodel + "index.html#1".
QString stronaZrodel(const QString &folderZrodel);
// The maker's web site + "/rejestracja/?code=" + the installation's fixed code.
QString stronaNewslettera(const QString &adresStrony);

// A page address as the view takes it: a web address as it is, a file path
// as a file: address keeping its "#" fragment or "?" query.
QUrl adresDlaWidoku(const QString &adres);

// The targeted page's address, only when it is an https: address with a
// host; anything else is not shown.
QUrl adresStronyDocelowej(const QString &linkTarget);
