// The web library's entry point, found by name when the program first
// shows a page.
#include "desk/page_view.h"
#include "desk/web/web_page_view.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include <cstdio>

#include <unistd.h>

// Qt's own setter of the context that every OpenGL context of the process
// shares with; exported by Qt GUI but without a public header.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The engine draws through OpenGL contexts that share with one made before
// the application object, which a program loading it later has not made:
// made at the first page instead, so that a session without pages never
// loads the OpenGL drivers (tens of MiB).
void wspolnyKontekstOpenGL()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *kontekst = new QOpenGLContext(qApp);
    kontekst->create();
    qt_gl_set_global_share_context(kontekst);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

// The engine refuses to start as root while its sandbox is on; a program
// started as root (a classroom's set-up session, a container) still shows
// its help, without the sandbox, and says so once.
void sandboxDlaRoota()
{
    static bool sprawdzone = false;
    if (sprawdzone)
        return;
    sprawdzone = true;
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("kordela: running as root, so the web pages are shown without the engine's sandbox\n", stderr);
    }
}

} // namespace

extern "C" Q_DECL_EXPORT WidokStrony *kordela_utworz_widok_strony(QWidget *rodzic)
{
    sandboxDlaRoota();
    wspolnyKontekstOpenGL();
    return new WidokStronyWeb(rodzic);
}
