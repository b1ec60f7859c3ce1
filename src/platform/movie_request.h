#pragma once

#include <QString>
#include <QStringList>

// The external-call request: <invoke name="f" returntype="xml"><arguments>
// <string>a</string>…</arguments></invoke>, with &, < and > in the values
// escaped (unescaped values would break the request), CR written as "&#13;",
// and the characters XML cannot carry (control characters other than tab,
// LF and CR, U+FFFE, U+FFFF, lone surrogates) left out.
QString zapytanieWywolania(const QString &function, const QStringList &arguments);

// The function name and arguments of a request; false when it is not one.
bool rozbierzZapytanie(const QString &request, QString &function, QStringList &arguments);

// The reply to a call: "<string>" + escaped value + "</string>", and back.
QString odpowiedzWywolania(const QString &value);
QString trescOdpowiedzi(const QString &reply);
