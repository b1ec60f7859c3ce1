// One empty window; once it is shown, creates the file named by the first
// argument so that the start-up benchmark knows the window is there.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1024, 768);
    window.show();
    QFile marker(QCoreApplication::arguments().value(1));
    marker.open(QIODevice::WriteOnly);
    marker.close();
    return app.exec();
}
