#include "servidor_prueba/listado_json.h"

#include <QMimeDatabase>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace prueba {

namespace {

// The inside of a JSON string of UTF-8 bytes: runs that need no escape go in at once.
void escapado(std::string &salida, const char *p, qsizetype largo)
{
    const char *tramo = p;
    const char *fin = p + largo;
    for (; p < fin; ++p) {
        const auto u = static_cast<unsigned char>(*p);
        if (u >= 0x20 && *p != '"' && *p != '\\')
            continue;
        salida.append(tramo, p - tramo);
        if (*p == '"' || *p == '\\') {
            salida.push_back('\\');
            salida.push_back(*p);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            salida.append(escape);
        }
        tramo = p + 1;
    }
    salida.append(tramo, fin - tramo);
}

void texto(std::string &salida, const char *p, qsizetype largo)
{
    salida.push_back('"');
    escapado(salida, p, largo);
    salida.push_back('"');
}

void dosDigitos(char *d, int valor)
{
    d[0] = char('0' + valor / 10);
    d[1] = char('0' + valor % 10);
}

// ISO 8601 in UTC with the trailing "Z", as QDateTime::toString(Qt::ISODate) writes it, from the
// civil date of the day count (Howard Hinnant's algorithm) instead of the C library's gmtime and
// strftime, which take most of the time of a large listing.
void fecha(std::string &salida, qint64 msDesdeEpoca)
{
    qint64 segundos = msDesdeEpoca / 1000 - (msDesdeEpoca % 1000 < 0 ? 1 : 0);
    qint64 dias = segundos / 86400;
    qint64 resto = segundos % 86400;
    if (resto < 0) {
        resto += 86400;
        --dias;
    }
    dias += 719468;
    const qint64 era = (dias >= 0 ? dias : dias - 146096) / 146097;
    const qint64 deLaEra = dias - era * 146097;
    const qint64 anioDeLaEra = (deLaEra - deLaEra / 1460 + deLaEra / 36524 - deLaEra / 146096) / 365;
    const qint64 diaDelAnio = deLaEra - (365 * anioDeLaEra + anioDeLaEra / 4 - anioDeLaEra / 100);
    const qint64 mp = (5 * diaDelAnio + 2) / 153;
    const int dia = int(diaDelAnio - (153 * mp + 2) / 5 + 1);
    const int mes = int(mp < 10 ? mp + 3 : mp - 9);
    const qint64 anio = anioDeLaEra + era * 400 + (mes <= 2);
    if (anio < 0 || anio > 9999) {
        const std::time_t t = std::time_t(segundos);
        std::tm utc{};
#ifdef _WIN32
        gmtime_s(&utc, &t);
#else
        gmtime_r(&t, &utc);
#endif
        char texto[48];
        std::strftime(texto, sizeof texto, "\"%Y-%m-%dT%H:%M:%SZ\"", &utc);
        salida.append(texto);
        return;
    }
    char t[] = "\"0000-00-00T00:00:00Z\"";
    dosDigitos(t + 1, int(anio / 100));
    dosDigitos(t + 3, int(anio % 100));
    dosDigitos(t + 6, mes);
    dosDigitos(t + 9, dia);
    dosDigitos(t + 12, int(resto / 3600));
    dosDigitos(t + 15, int(resto / 60 % 60));
    dosDigitos(t + 18, int(resto % 60));
    salida.append(t, sizeof t - 1);
}

} // namespace

ListadoJson::ListadoJson(const QString &ruta, bool escribible, qsizetype cuantas)
    : m_prefijo(ruta == QLatin1String("/") ? QByteArray() : ruta.toUtf8())
{
    // Room for the whole answer at once: growing a buffer of many megabytes step by step costs
    // more than writing it.
    m_bytes.reserve(size_t(256 + cuantas * (200 + 2 * m_prefijo.size())));
    m_bytes.append("{\"ruta\":");
    const QByteArray utf8 = ruta.toUtf8();
    texto(m_bytes, utf8.constData(), utf8.size());
    m_bytes.append(",\"escribible\":").append(escribible ? "true" : "false").append(",\"entradas\":[");
}

void ListadoJson::agregar(const QString &nombre, const QByteArray &utf8, bool carpeta, qint64 tamano,
                          qint64 modificado)
{
    m_bytes.append(m_primera ? "{\"nombre\":" : ",{\"nombre\":");
    m_primera = false;
    texto(m_bytes, utf8.constData(), utf8.size());
    m_bytes.append(",\"ruta\":");
    // The path is the folder's path, a slash and the name, written as one string.
    m_bytes.push_back('"');
    escapado(m_bytes, m_prefijo.constData(), m_prefijo.size());
    m_bytes.push_back('/');
    escapado(m_bytes, utf8.constData(), utf8.size());
    m_bytes.push_back('"');
    m_bytes.append(",\"carpeta\":").append(carpeta ? "true" : "false");
    m_bytes.append(",\"tamano\":").append(std::to_string(carpeta ? 0 : tamano));
    m_bytes.append(",\"modificado\":");
    fecha(m_bytes, modificado);
    m_bytes.append(",\"tipo\":");
    if (carpeta)
        m_bytes.append("\"inode/directory\"");
    else
        m_bytes.append(tipoDe(nombre, utf8));
    m_bytes.push_back('}');
}

std::string ListadoJson::terminar()
{
    m_bytes.append("]}");
    return std::move(m_bytes);
}

const std::string &ListadoJson::tipoDe(const QString &nombre, const QByteArray &utf8)
{
    // The type depends only on the name's ending ("*.pdf", "*.tar.gz"), so names that share
    // everything after their first dot share it; names without a dot are asked each time.
    const qsizetype punto = utf8.indexOf('.');
    const QByteArrayView final = punto >= 0 ? QByteArrayView(utf8).sliced(punto) : QByteArrayView();
    if (!final.isEmpty()) {
        for (const auto &[conocido, tipo] : m_tipos) {
            if (conocido == final)
                return tipo;
        }
    }
    static const QMimeDatabase mimes;
    const QByteArray nombreDelTipo = mimes.mimeTypeForFile(nombre, QMimeDatabase::MatchExtension).name().toUtf8();
    std::string tipo;
    texto(tipo, nombreDelTipo.constData(), nombreDelTipo.size());
    if (final.isEmpty() || m_tipos.size() >= 64) {
        static thread_local std::string suelto;
        suelto = std::move(tipo);
        return suelto;
    }
    m_tipos.emplace_back(final.toByteArray(), std::move(tipo));
    return m_tipos.back().second;
}

} // namespace prueba
