#pragma once

#include "docs_api_export.h"
#include "docs_ondrel/api/contenido.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

// Reads a folder listing straight from the answer's bytes into a Contenido, with the same rules
// and failures as Contenido::desde over a parsed document, several times faster: a folder of
// 100 000 entries should not keep the screen waiting. Anything that is not valid UTF-8 JSON, or
// not of the listing's shape, throws ErrorDeForma.
class DOCS_API_EXPORT LectorDeCarpeta
{
public:
    static Contenido leer(QByteArrayView json);

private:
    explicit LectorDeCarpeta(QByteArrayView json);

    Contenido listado();
    Entrada entrada();

    // A text as its raw bytes while it has no escapes, or else decoded.
    struct TextoLeido
    {
        QByteArrayView crudo;
        QString decodificado;
        QString aTexto() const;
    };
    TextoLeido textoLeido();
    static QString nombreDentroDeRuta(const TextoLeido &nombre, const TextoLeido &ruta, QString &textoRuta);
    std::optional<qint64> fecha();

    // One JSON value of a known kind, or any value skipped.
    QString texto();
    QString tipoConocido();
    bool textoCrudo(QByteArrayView &crudo);
    void saltarValor(int profundidad);
    void saltarNumero();
    std::optional<qint64> entero();
    bool esNulo();
    bool booleano();
    bool palabra(const char *esperada);

    // Walks the members of an object, handing each key (raw bytes while it has no escapes).
    template<typename AlMiembro>
    void miembros(AlMiembro alMiembro);
    template<typename AlElemento>
    void elementos(AlElemento alElemento);

    void espacios();
    bool es(char c);
    void esperar(char c);
    [[noreturn]] void roto() const;
    [[noreturn]] void tipo(const char *clave) const;

    const char *m_p;
    const char *m_fin;
    QList<std::pair<QByteArray, QString>> m_tipos;
};
