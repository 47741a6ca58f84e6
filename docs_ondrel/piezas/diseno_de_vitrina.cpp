/*
 * Computes the places of five sample file cards in a square and repacks them as maps for QML.
 */
#include "docs_ondrel/piezas/diseno_de_vitrina.h"

#include <QVariantMap>

#include <algorithm>

using namespace Qt::StringLiterals;

qreal DisenoDeVitrina::ladoPara(qreal ancho, qreal alto, bool compacta)
{
    // A space of 400 by 300 gives 186 when compact, otherwise 168.
    return std::min(ancho, alto) * (compacta ? 0.62 : 0.56);
}

QList<DisenoDeVitrina::Tarjeta> DisenoDeVitrina::tarjetas(qreal d)
{
    // x and y are measured from the centre in halves of the side, with positive y downwards.
    struct Lugar { qreal x; qreal y; qreal giro; const char *nombre; const char *tipo; };
    static const Lugar lugares[] = {
        {-0.78, -0.42, -12, "x.pdf", "application/pdf"},
        {0.8, -0.36, 10, "x.xlsx", "application/vnd.ms-excel"},
        {-0.86, 0.46, 8, "x.png", "image/png"},
        {0.74, 0.52, -9, "x.docx", "application/msword"},
        {0.04, 0.92, 4, "x.mp3", "audio/mpeg"},
    };
    const qreal b = 0.24 * d;
    QList<Tarjeta> lista;
    for (const Lugar &l : lugares) {
        const QString nombre = QString::fromLatin1(l.nombre);
        // The centre is offset, then half a card is taken off to get the top left corner. For d =
        // 100 the first card has side 24, x = -35.88 + 50 - 12 = 2.12 and y = 20.78.
        lista.append({l.x * (d / 2) * 0.92 + d / 2 - b / 2, l.y * (d / 2) * 0.82 + d / 2 - b / 2, b, l.giro,
                      Entrada(nombre, u"/"_s + nombre, false, 0, QDateTime(), QString::fromLatin1(l.tipo))});
    }
    return lista;
}

QVariantList DisenoDeVitrina::modelo(qreal lado) const
{
    QVariantList modelo;
    for (const Tarjeta &t : tarjetas(lado)) {
        modelo.append(QVariantMap{{u"x"_s, t.x},
                                  {u"y"_s, t.y},
                                  {u"lado"_s, t.lado},
                                  {u"giro"_s, t.giro},
                                  {u"entrada"_s, QVariant::fromValue(t.entrada)}});
    }
    return modelo;
}
