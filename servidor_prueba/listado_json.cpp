#include "servidor_prueba/listado_json.h"

#include <QDateTime>
#include <QMimeDatabase>

#include <cstdio>
#include <ctime>

namespace prueba {

namespace {

void texto(QByteArray &salida, const QString &valor)
{
    const QByteArray utf8 = valor.toUtf8();
    salida.append('"');
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            salida.append('\\').append(c);
        } else if (u < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            salida.append(escape);
        } else {
            salida.append(c);
        }
    }
    salida.append('"');
}

// ISO 8601 in UTC with the trailing "Z", as QDateTime::toString(Qt::ISODate) writes it.
void fecha(QByteArray &salida, qint64 msDesdeEpoca)
{
    const std::time_t segundos = std::time_t(msDesdeEpoca / 1000) - (msDesdeEpoca % 1000 < 0 ? 1 : 0);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &segundos);
#else
    gmtime_r(&segundos, &utc);
#endif
    char texto[32];
    std::strftime(texto, sizeof texto, "\"%Y-%m-%dT%H:%M:%SZ\"", &utc);
    salida.append(texto);
}

} // namespace

ListadoJson::ListadoJson(const QString &ruta, bool escribible, qsizetype cuantas)
    : m_prefijo(ruta == QLatin1String("/") ? QString() : ruta)
{
    // Room for the whole answer at once: growing a buffer of many megabytes step by step costs
    // more than writing it.
    m_bytes.reserve(256 + cuantas * (200 + 2 * m_prefijo.size()));
    m_bytes.append("{\"ruta\":");
    texto(m_bytes, ruta);
    m_bytes.append(",\"escribible\":").append(escribible ? "true" : "false").append(",\"entradas\":[");
}

void ListadoJson::agregar(const QString &nombre, bool carpeta, qint64 tamano, qint64 modificado)
{
    m_bytes.append(m_primera ? "{\"nombre\":" : ",{\"nombre\":");
    m_primera = false;
    texto(m_bytes, nombre);
    m_bytes.append(",\"ruta\":");
    texto(m_bytes, m_prefijo + QLatin1Char('/') + nombre);
    m_bytes.append(",\"carpeta\":").append(carpeta ? "true" : "false");
    m_bytes.append(",\"tamano\":").append(QByteArray::number(carpeta ? 0 : tamano));
    m_bytes.append(",\"modificado\":");
    fecha(m_bytes, modificado);
    m_bytes.append(",\"tipo\":");
    texto(m_bytes, carpeta ? QStringLiteral("inode/directory") : tipoDe(nombre));
    m_bytes.append('}');
}

QByteArray ListadoJson::terminar()
{
    m_bytes.append("]}");
    return std::move(m_bytes);
}

const QString &ListadoJson::tipoDe(const QString &nombre)
{
    // The type depends only on the name's ending ("*.pdf", "*.tar.gz"), so names that share
    // everything after their first dot share it; names without a dot are asked each time.
    const qsizetype punto = nombre.indexOf(QLatin1Char('.'));
    const QString final = punto >= 0 ? nombre.mid(punto) : QString();
    auto hallado = m_tipos.find(final);
    if (hallado == m_tipos.end() || final.isEmpty()) {
        static const QMimeDatabase mimes;
        hallado = m_tipos.insert(final, mimes.mimeTypeForFile(nombre, QMimeDatabase::MatchExtension).name());
    }
    return *hallado;
}

} // namespace prueba
