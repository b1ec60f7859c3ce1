#include "platform/media_environment.h"

#include <QByteArray>
#include <QtGlobal>

void prepareMediaEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("ORC_CODE"))
        qputenv("ORC_CODE", "backup");
}
