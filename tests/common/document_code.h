#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

// The first ```qml code block under a "## " heading of a document, so that
// tests run the examples the documentation shows; empty when there is none.
inline QString qmlBlockUnderHeading(const QString &documentPath, const QString &heading)
{
    QFile document(documentPath);
    if (!document.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&document);
    bool underHeading = false;
    bool inBlock = false;
    QString code;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (inBlock) {
            if (line == u"```")
                return code;
            code += line + u'\n';
        } else if (line.startsWith(u"#")) {
            underHeading = line == heading;
        } else if (underHeading && line == u"```qml") {
            inBlock = true;
        }
    }
    return QString();
}
