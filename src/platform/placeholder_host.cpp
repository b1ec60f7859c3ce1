/*
 * True for the host example or any *.example host, in any letter case.
 */
#include "platform/placeholder_host.h"

bool isPlaceholderHost(const QUrl &address)
{
    const QString host = address.host().toLower();
    return host == u"example" || host.endsWith(QStringLiteral(".example"));
}
