// The quick folder reader against the reference: Contenido::desde over QJsonDocument. On every
// input both fail, or both give the same listing. Some differences are deliberate, on documents
// that are not proper JSON: Qt takes an unknown escape ("\d") as the character itself, a number
// written loosely ("5.", ".5") as a number, and of a repeated member keeps the last, while the
// quick reader refuses such escapes and numbers and judges every copy of a member. It must then
// still read Qt's own rewriting of the document alike. And a number past the range of a double
// ("4e422") is JSON, which Qt refuses; the quick reader reads it where it skips the value.
// The quick reader is also run reading its entries in pieces on several threads, which must give
// the same answer as reading them from the start.

#include "comun.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/lector_de_carpeta.h"

#include <QRegularExpression>
#include <QSet>

namespace {

std::optional<Contenido> deReferencia(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !documento.isObject())
        return std::nullopt;
    try {
        return Contenido::desde(documento.object());
    } catch (const ErrorDeForma &) {
        return std::nullopt;
    }
}

std::optional<Contenido> rapido(const QByteArray &json, int partes)
{
    try {
        return LectorDeCarpeta::leer(json, partes);
    } catch (const ErrorDeForma &) {
        return std::nullopt;
    }
}

// Read from the start and read in pieces at once, the reader gives one answer.
std::optional<Contenido> rapido(const QByteArray &json)
{
    const std::optional<Contenido> deCorrido = rapido(json, 1);
    const std::optional<Contenido> enTramos = rapido(json, 3);
    EXIGIR(deCorrido.has_value() == enTramos.has_value());
    EXIGIR(!deCorrido || (deCorrido->escribible() == enTramos->escribible()
                          && deCorrido->entradas() == enTramos->entradas()));
    return deCorrido;
}

// Whether a backslash is followed by anything JSON does not allow after one.
bool conEscapeInvalido(const QByteArray &json)
{
    for (qsizetype i = 0; i < json.size(); ++i) {
        if (json.at(i) != '\\')
            continue;
        if (i + 1 == json.size() || !QByteArray("\"\\/bfnrtu").contains(json.at(i + 1)))
            return true;
        ++i;
    }
    return false;
}

// Whether some number is not written as JSON writes numbers ("5.", ".5", "01", "+1", "1e").
bool conNumeroImpropio(const QByteArray &json)
{
    static const QRegularExpression numero(QStringLiteral(R"re([:\[,]\s*([-+0-9.eE]+))re"));
    static const QRegularExpression propio(QStringLiteral(R"re(^-?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?$)re"));
    for (auto m = numero.globalMatch(QString::fromUtf8(json)); m.hasNext();) {
        if (!propio.match(m.next().captured(1)).hasMatch())
            return true;
    }
    return false;
}

// Whether some member name is written more than once (in one object or in several).
bool conNombresRepetidos(const QByteArray &json)
{
    static const QRegularExpression nombre(QStringLiteral(R"re("([^"\\]*)"\s*:)re"));
    QSet<QString> vistos;
    for (auto m = nombre.globalMatch(QString::fromUtf8(json)); m.hasNext();) {
        const QString n = m.next().captured(1);
        if (vistos.contains(n))
            return true;
        vistos.insert(n);
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const QByteArray json = bytesDe(datos, tamano);
    const std::optional<Contenido> esperado = deReferencia(json);
    const std::optional<Contenido> leido = rapido(json);
    if (!esperado && leido) {
        QJsonParseError error;
        QJsonDocument::fromJson(json, &error);
        if (error.error == QJsonParseError::IllegalNumber)
            return 0;
    }
    if (esperado && !leido && (conEscapeInvalido(json) || conNumeroImpropio(json) || conNombresRepetidos(json))) {
        const QByteArray reescrito = QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact);
        const std::optional<Contenido> releido = rapido(reescrito);
        EXIGIR(releido.has_value());
        EXIGIR(releido->escribible() == esperado->escribible() && releido->entradas() == esperado->entradas());
        return 0;
    }
    EXIGIR(esperado.has_value() == leido.has_value());
    if (!esperado)
        return 0;
    EXIGIR(esperado->escribible() == leido->escribible());
    EXIGIR(esperado->entradas() == leido->entradas());
    return 0;
}
