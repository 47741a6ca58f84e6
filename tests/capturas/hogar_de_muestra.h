#pragma once

#include "capturas_escenas_export.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class ClienteNasDocs;
class QJSEngine;
class QQmlEngine;
namespace prueba {
class ServidorPrueba;
}

// The demo household on a test server of this process (loopback only), for the scenes that show
// what only a server gives (settings, the destination picker's folders, the preview's pages): the scopes of its administrator (Ana), of a standard person with a NAS space
// (Beto) and of a guest (Caro), the records the screens are given, and a scope whose upload list
// holds one upload on its way, one failed and one left unfinished by an earlier run. Made once,
// the first time a scene asks, and kept for the whole run.
class CAPTURAS_ESCENAS_EXPORT HogarDeMuestra : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AlcanceDocs *ana READ ana CONSTANT)
    Q_PROPERTY(AlcanceDocs *beto READ beto CONSTANT)
    Q_PROPERTY(AlcanceDocs *caro READ caro CONSTANT)
    Q_PROPERTY(AlcanceDocs *conSubidas READ conSubidas CONSTANT)
    Q_PROPERTY(QVariantMap personaAna READ personaAna CONSTANT)
    Q_PROPERTY(QVariantMap personaBeto READ personaBeto CONSTANT)
    Q_PROPERTY(QVariantMap personaCaro READ personaCaro CONSTANT)
    // The household folder "Fotos" (seen by Ana and Beto).
    Q_PROPERTY(QVariantMap fotos READ fotos CONSTANT)
    // NAS folders of the chooser: "Público" at the top and "Películas" inside it.
    Q_PROPERTY(QVariantMap publico READ publico CONSTANT)
    Q_PROPERTY(QVariantMap peliculas READ peliculas CONSTANT)

public:
    static HogarDeMuestra *create(QQmlEngine *, QJSEngine *);
    ~HogarDeMuestra() override;

    AlcanceDocs *ana() const;
    AlcanceDocs *beto() const;
    AlcanceDocs *caro() const;
    AlcanceDocs *conSubidas();
    QVariantMap personaAna() const { return m_personas.value(0); }
    QVariantMap personaBeto() const { return m_personas.value(1); }
    QVariantMap personaCaro() const { return m_personas.value(2); }
    QVariantMap fotos() const { return m_fotos; }
    QVariantMap publico() const { return m_publico; }
    QVariantMap peliculas() const { return m_peliculas; }
    // The file of the household's folder "Familia" with this name, as Ana sees it.
    Q_INVOKABLE QVariant archivo(const QString &nombre);

private:
    HogarDeMuestra();
    bool arrancar();
    std::unique_ptr<AlcanceDocs> entrar(const char *usuario, const char *clave, const QString &cuenta);
    void prepararSubidas();

    QTemporaryDir m_raiz;
    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
    std::unique_ptr<Preferencias> m_preferencias;
    std::vector<std::unique_ptr<ClienteNasDocs>> m_clientes;
    std::vector<std::unique_ptr<AlcanceDocs>> m_alcances;
    std::unique_ptr<AlcanceDocs> m_conSubidas;
    QList<QVariantMap> m_personas;
    QVariantMap m_fotos;
    QVariantMap m_publico;
    QVariantMap m_peliculas;
    QList<Entrada> m_familia;
};
