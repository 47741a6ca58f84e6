#include "prueba_vista_previa.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    // Debian's GStreamer backend needs plugins a bare machine lacks; FFmpeg's plays on its own.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication aplicacion(argc, argv);
    PruebaVistaPrevia prueba;
    return QTest::qExec(&prueba, argc, argv);
}
