// The quick folder reader against the reference: Contenido::desde over QJsonDocument. On every
// input both fail, or both give the same listing. One difference is deliberate: Qt takes an
// unknown escape ("\d") as the character itself, while the quick reader refuses such a document,
// as JSON does.

#include "comun.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/api/lector_de_carpeta.h"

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

std::optional<Contenido> rapido(const QByteArray &json)
{
    try {
        return LectorDeCarpeta::leer(json);
    } catch (const ErrorDeForma &) {
        return std::nullopt;
    }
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    const QByteArray json = bytesDe(datos, tamano);
    const std::optional<Contenido> esperado = deReferencia(json);
    const std::optional<Contenido> leido = rapido(json);
    if (esperado && !leido && conEscapeInvalido(json))
        return 0;
    EXIGIR(esperado.has_value() == leido.has_value());
    if (!esperado)
        return 0;
    EXIGIR(esperado->escribible() == leido->escribible());
    EXIGIR(esperado->entradas() == leido->entradas());
    return 0;
}
