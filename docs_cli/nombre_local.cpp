#include "nombre_local.h"

QString nombreLocal(const QString &nombre)
{
    QString seguro = nombre;
    for (QChar &letra : seguro) {
        const char16_t c = letra.unicode();
        bool prohibida = c == u'/' || c == u'\\' || c < 0x20 || c == 0x7f;
#ifdef Q_OS_WIN
        prohibida = prohibida || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>'
                    || c == u'|';
#endif
        if (prohibida)
            letra = u'_';
    }
    if (seguro.isEmpty() || seguro == QLatin1String(".") || seguro == QLatin1String(".."))
        seguro = QStringLiteral("_");
    return seguro;
}
