/*
 * Composes the JSON text of a folder listing by hand in one reused buffer, and hands it to a
 * callback whenever enough has gathered. The helpers append one escaped string or one quoted date
 * to that buffer, while the fixed keys, indentation and commas come from literals. The last call
 * to the callback carries the closing lines.
 */
#include "listado_en_json.h"

#include <QDateTime>

#include <cstdio>
#include <string>

namespace {

// A threshold looked at after each entry, not a limit: a piece may pass it by the length of one
// entry.
constexpr size_t pieza = 64 * 1024;

// A JSON string as Qt writes it: quotes, backslashes and control characters escaped, the rest
// as UTF-8.
void texto(std::string &salida, const QString &valor)
{
    const QByteArray utf8 = valor.toUtf8();
    salida.push_back('"');
    const char *p = utf8.constData();
    const char *fin = p + utf8.size();
    const char *tramo = p;
    for (; p < fin; ++p) {
        // Unsigned, because where char is signed the bytes of a UTF-8 sequence would be negative
        // and be taken for control characters.
        const auto u = static_cast<unsigned char>(*p);
        if (u >= 0x20 && *p != '"' && *p != '\\')
            continue;
        // Plain characters are copied a whole run at a time; `tramo` is where the run not yet
        // copied begins.
        salida.append(tramo, p - tramo);
        tramo = p + 1;
        switch (*p) {
        case '"': salida.append("\\\""); break;
        case '\\': salida.append("\\\\"); break;
        case '\b': salida.append("\\b"); break;
        case '\f': salida.append("\\f"); break;
        case '\n': salida.append("\\n"); break;
        case '\r': salida.append("\\r"); break;
        case '\t': salida.append("\\t"); break;
        default: {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", u);
            salida.append(escape);
        }
        }
    }
    salida.append(tramo, fin - tramo);
    salida.push_back('"');
}

// `valor` must lie between 0 and 99, or the result is not two digits.
void dosDigitos(char *d, int valor)
{
    d[0] = char('0' + valor / 10);
    d[1] = char('0' + valor % 10);
}

// The instant as Entrada::aJson writes it (ISO 8601 in UTC with milliseconds), from the civil
// date of its day count; dates outside the years 0 to 9999 go through Qt.
void fecha(std::string &salida, qint64 ms)
{
    // Rounds down before 1970 too: -1 ms gives day -1 and 86399999 ms into it, where plain
    // division would give day 0 and a negative time.
    const qint64 diasDesdeLaEpoca = (ms >= 0 ? ms : ms - 86399999) / 86400000;
    const qint64 delDia = ms - diasDesdeLaEpoca * 86400000;
    // Counts days from 1 March of year 0, so a leap day falls at the end of its year; an era is
    // 400 years, 146097 days.
    const qint64 dias = diasDesdeLaEpoca + 719468;
    const qint64 era = (dias >= 0 ? dias : dias - 146096) / 146097;
    const qint64 deLaEra = dias - era * 146097;
    const qint64 anioDeLaEra = (deLaEra - deLaEra / 1460 + deLaEra / 36524 - deLaEra / 146096) / 365;
    const qint64 diaDelAnio = deLaEra - (365 * anioDeLaEra + anioDeLaEra / 4 - anioDeLaEra / 100);
    // Months count from March as 0, so January and February belong to the next civil year. For ms
    // = 0, the year of the era is 369 in era 4 and the day 306: `mp` is 10, which gives 1 January
    // 1970.
    const qint64 mp = (5 * diaDelAnio + 2) / 153;
    const int dia = int(diaDelAnio - (153 * mp + 2) / 5 + 1);
    const int mes = int(mp < 10 ? mp + 3 : mp - 9);
    const qint64 anio = anioDeLaEra + era * 400 + (mes <= 2);
    if (anio < 0 || anio > 9999) {
        texto(salida, QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs));
        return;
    }
    char t[] = "\"0000-00-00T00:00:00.000Z\"";
    dosDigitos(t + 1, int(anio / 100));
    dosDigitos(t + 3, int(anio % 100));
    dosDigitos(t + 6, mes);
    dosDigitos(t + 9, dia);
    dosDigitos(t + 12, int(delDia / 3600000));
    dosDigitos(t + 15, int(delDia / 60000 % 60));
    dosDigitos(t + 18, int(delDia / 1000 % 60));
    t[21] = char('0' + delDia % 1000 / 100);
    dosDigitos(t + 22, int(delDia % 100));
    salida.append(t, sizeof t - 1);
}

} // namespace

void ListadoEnJson::escribir(const QString &ruta, bool escribible, const QList<Entrada> &entradas,
                             const std::function<void(QByteArrayView)> &salida)
{
    std::string bytes;
    bytes.reserve(pieza + 4096);
    auto volcar = [&](bool siempre) {
        if (siempre || bytes.size() >= pieza) {
            // The view points into the buffer cleared on the next line, so `salida` must use or
            // copy the bytes before it returns.
            salida(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            bytes.clear();
        }
    };
    // With no entries the loop below never runs, so the array is closed here; otherwise the last
    // entry closes it.
    bytes.append(entradas.isEmpty() ? "{\n    \"entradas\": [\n    ],\n" : "{\n    \"entradas\": [\n");
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const Entrada &e = entradas.at(i);
        bytes.append("        {\n            \"carpeta\": ").append(e.carpeta() ? "true" : "false");
        bytes.append(",\n            \"modificado\": ");
        if (e.modificadoMs())
            fecha(bytes, *e.modificadoMs());
        else
            bytes.append("null");
        bytes.append(",\n            \"nombre\": ");
        texto(bytes, e.nombre());
        bytes.append(",\n            \"ruta\": ");
        texto(bytes, e.ruta());
        bytes.append(",\n            \"tamano\": ").append(std::to_string(e.tamano()));
        bytes.append(",\n            \"tipo\": ");
        texto(bytes, e.tipo());
        bytes.append(i + 1 < entradas.size() ? "\n        },\n" : "\n        }\n    ],\n");
        volcar(false);
    }
    bytes.append("    \"escribible\": ").append(escribible ? "true" : "false").append(",\n    \"ruta\": ");
    texto(bytes, ruta);
    bytes.append("\n}\n");
    volcar(true);
}
