/*
 * Redirects Qt log messages into one static list for as long as an instance lives, so a test can
 * count and read warnings. Constructing a catcher empties the list, and destroying it puts back
 * the previous handler.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the warnings printed while it lives, instead of printing them.
class MessageCatcher
{
public:
    MessageCatcher()
    {
        messages().clear();
        m_previous = qInstallMessageHandler(&MessageCatcher::collect);
    }
    ~MessageCatcher() { qInstallMessageHandler(m_previous); }
    MessageCatcher(const MessageCatcher &) = delete;
    MessageCatcher &operator=(const MessageCatcher &) = delete;

    static QStringList &messages()
    {
        static QStringList caught;
        return caught;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message) { messages() << message; }

    QtMessageHandler m_previous = nullptr;
};
