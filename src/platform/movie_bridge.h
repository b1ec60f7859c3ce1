#pragma once

#include <QObject>
#include <QString>

// The `host` object a movie sees: its one way to talk to the program.
// It offers nothing else, so a movie cannot reach the host widget.
class MovieBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void fscommand(const QString &command, const QString &args = QString())
    {
        Q_EMIT commandSent(command, args);
    }

Q_SIGNALS:
    void commandSent(const QString &command, const QString &args);
};
