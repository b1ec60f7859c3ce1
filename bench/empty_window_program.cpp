// One empty window; once it is shown, creates the file named by the first
// argument so that the start-up benchmark knows the window is there. With
// "--quick" as the second argument the window holds an empty QML scene in a
// QQuickWidget, as the program's desk holds its movies (the scene is
// written beside the marker).
#include <QApplication>
#include <QUrl>
#include <QFile>
#include <QQuickWidget>
#include <QWidget>

#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QWidget window;
    window.resize(1024, 768);
    std::unique_ptr<QQuickWidget> scene;
    if (arguments.value(2) == u"--quick") {
        scene = std::make_unique<QQuickWidget>(&window);
        scene->setResizeMode(QQuickWidget::SizeRootObjectToView);
        QFile qml(arguments.value(1) + QStringLiteral(".qml"));
        qml.open(QIODevice::WriteOnly);
        qml.write("import QtQuick\nItem {}\n");
        qml.close();
        scene->setSource(QUrl::fromLocalFile(qml.fileName()));
        scene->resize(window.size());
    }
    window.show();
    QFile marker(arguments.value(1));
    marker.open(QIODevice::WriteOnly);
    marker.close();
    return app.exec();
}
