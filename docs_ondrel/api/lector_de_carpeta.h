#pragma once

#include "docs_api_export.h"
#include "docs_ondrel/api/contenido.h"
#include "docs_ondrel/api/error_de_forma.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

// Reads a folder listing straight from the answer's bytes into a Contenido, with the same rules
// and failures as Contenido::desde over a parsed document, several times faster: a folder of
// 100 000 entries should not keep the screen waiting. Anything that is not valid UTF-8 JSON, or
// not of the listing's shape, throws ErrorDeForma.
// A large listing's entries are read in pieces on several threads: each piece starts at what looks
// like the start of an entry, and is used only once the piece before it ended exactly there;
// otherwise it is read again from where that one ended, so the result is always the one reading
// from the start would give.
class DOCS_API_EXPORT LectorDeCarpeta
{
public:
    static Contenido leer(QByteArrayView json);
    // The same with the entries read in `partes` pieces whatever the listing's size (at least one).
    static Contenido leer(QByteArrayView json, int partes);

private:
    LectorDeCarpeta(const char *desde, const char *fin, int partes);

    Contenido listado();
    QList<Entrada> lista();
    Entrada entrada();

    // The entries from `desde` on, up to the first that starts at or past `limite` (none: to the
    // end of the list).
    struct Tramo
    {
        const char *desde = nullptr;
        const char *limite = nullptr;
        QList<Entrada> entradas;
        const char *siguiente = nullptr; // where the next entry starts, or just past the ']'
        bool cerrada = false;
        std::optional<ErrorDeForma> error;
    };
    static void leerTramo(Tramo &tramo, const char *fin);
    QList<Entrada> listaEnTramos(int partes);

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

    void espacios();
    bool es(char c);
    void esperar(char c);
    [[noreturn]] void roto() const;
    [[noreturn]] void tipo(const char *clave) const;

    const char *m_p;
    const char *m_fin;
    int m_partes;
    QList<std::pair<QByteArray, QString>> m_tipos;
};
