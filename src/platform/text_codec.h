#pragma once

#include <QByteArray>
#include <QString>

// Decodes file bytes written on Linux (UTF-8) or by the Windows editions of
// the program (Windows-1250): UTF-8 when the bytes are valid UTF-8 (a leading
// byte-order mark is dropped), else Windows-1250.
QString decodeUtf8OrWindows1250(const QByteArray &bytes);
QString decodeWindows1250(const QByteArray &bytes);
