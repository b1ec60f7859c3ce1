/*
 * Gives three media environment variables fixed defaults, leaving any the user set.
 */
#include "platform/media_environment.h"

#include <QByteArray>
#include <QtGlobal>

void prepareMediaEnvironment()
{
    // An empty value counts as unset and is replaced too.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (qEnvironmentVariableIsEmpty("ORC_CODE"))
        qputenv("ORC_CODE", "backup");
    if (qEnvironmentVariableIsEmpty("GST_PLUGIN_FEATURE_RANK"))
        qputenv("GST_PLUGIN_FEATURE_RANK", "jackdeviceprovider:NONE,jackaudiosink:NONE,jackaudiosrc:NONE");
}
