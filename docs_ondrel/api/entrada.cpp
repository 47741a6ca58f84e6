#include "entrada.h"

#include "docs_ondrel/api/lectura_json.h"

#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QDateTime fechaDesde(const QString &texto)
{
    QDateTime fecha = QDateTime::fromString(texto, Qt::ISODateWithMs);
    if (!fecha.isValid())
        return {};
    return fecha.toLocalTime();
}

} // namespace

Entrada::Entrada(QString nombre, QString ruta, bool carpeta, qint64 tamano, QDateTime modificado,
                 QString tipo)
    : m_nombre(std::move(nombre))
    , m_ruta(std::move(ruta))
    , m_carpeta(carpeta)
    , m_tamano(tamano)
    , m_modificado(std::move(modificado))
    , m_tipo(std::move(tipo))
{
}

Entrada Entrada::desde(const QJsonObject &json)
{
    const QString nombre = lectura::texto(json, "nombre"_L1);
    const QString ruta = lectura::texto(json, "ruta"_L1);
    const bool carpeta = lectura::booleanoO(json, "carpeta"_L1, false);
    const qint64 tamano = lectura::enteroOpcional(json, "tamano"_L1).value_or(0);
    const QString modificado = lectura::textoO(json, "modificado"_L1, {});
    const QString tipo = lectura::textoO(json, "tipo"_L1, {});
    return Entrada(nombre, ruta, carpeta, tamano, fechaDesde(modificado), tipo);
}

QJsonObject Entrada::aJson() const
{
    // QJsonObject keeps its keys sorted; the order of the keys carries no meaning for readers.
    QJsonObject json;
    json.insert("nombre"_L1, m_nombre);
    json.insert("ruta"_L1, m_ruta);
    json.insert("carpeta"_L1, m_carpeta);
    json.insert("tamano"_L1, m_tamano);
    json.insert("modificado"_L1, m_modificado.isValid()
                                     ? QJsonValue(m_modificado.toUTC().toString(Qt::ISODateWithMs))
                                     : QJsonValue(QJsonValue::Null));
    json.insert("tipo"_L1, m_tipo);
    return json;
}

qsizetype Entrada::puntoDeExtension() const
{
    if (m_carpeta)
        return -1;
    const qsizetype punto = m_nombre.lastIndexOf(u'.');
    return punto > 0 ? punto : -1;
}

QString Entrada::extension() const
{
    const qsizetype punto = puntoDeExtension();
    return punto < 0 ? QString() : m_nombre.mid(punto + 1).toLower();
}

QString Entrada::nombreSinExtension() const
{
    const qsizetype punto = puntoDeExtension();
    return punto < 0 ? m_nombre : m_nombre.left(punto);
}

Clase::Valor Entrada::clase() const
{
    return m_carpeta ? Clase::carpeta : Clase::de(m_tipo, m_nombre);
}

bool operator==(const Entrada &a, const Entrada &b)
{
    return a.m_nombre == b.m_nombre && a.m_ruta == b.m_ruta && a.m_carpeta == b.m_carpeta
        && a.m_tamano == b.m_tamano && a.m_modificado == b.m_modificado && a.m_tipo == b.m_tipo;
}
