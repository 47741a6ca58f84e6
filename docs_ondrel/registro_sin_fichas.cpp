#include "docs_ondrel/registro_sin_fichas.h"

#include <QRegularExpression>

namespace docs {

namespace {

QtMessageHandler anterior = nullptr;

void registrar(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensaje)
{
    const QString limpio = sinFichas(mensaje);
    if (anterior)
        anterior(tipo, contexto, limpio);
    else
        qt_message_output(tipo, contexto, limpio);
}

} // namespace

QString sinFichas(const QString &mensaje)
{
    // An address's "t" ends at the next member, the fragment, or where the text around it goes on.
    static const QRegularExpression ficha(QStringLiteral(R"(([?&]t=)[^&#\s"'<>)]+)"));
    if (!mensaje.contains(QLatin1String("t=")))
        return mensaje;
    QString limpio = mensaje;
    return limpio.replace(ficha, QStringLiteral("\\1…"));
}

void guardarElRegistro()
{
    static const bool puesto = [] {
        anterior = qInstallMessageHandler(registrar);
        return true;
    }();
    Q_UNUSED(puesto)
}

}
