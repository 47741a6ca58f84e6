#pragma once

#include "docs_pantallas_export.h"

#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"
#include "entrada/sesion_nas.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>


// The signed-in frame's state: the scope of the account that is signed in when the frame is made,
// with that account's documents client and upload queue. The frame is made anew for each
// account, so the scope never changes; it goes, with its queue, when the frame goes.
class DOCS_PANTALLAS_EXPORT EstadoAdentro : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(SesionNas *sesion READ sesion WRITE setSesion NOTIFY cambio)
    Q_PROPERTY(Preferencias *preferencias READ preferencias WRITE setPreferencias NOTIFY cambio)
    Q_PROPERTY(AlcanceDocs *alcance READ alcance NOTIFY cambio)
    Q_PROPERTY(FuenteDeMiniaturas *miniaturas READ miniaturas NOTIFY cambio)

public:
    explicit EstadoAdentro(QObject *parent = nullptr);
    ~EstadoAdentro() override;

    SesionNas *sesion() const { return m_sesion; }
    void setSesion(SesionNas *sesion);
    Preferencias *preferencias() const { return m_preferencias; }
    void setPreferencias(Preferencias *preferencias);
    AlcanceDocs *alcance() const { return m_alcance; }
    // The thumbnails of the entries, asked of the scope's documents client.
    FuenteDeMiniaturas *miniaturas() const { return m_miniaturas; }

    // The key recent files are kept under: the active account's id, else the server, "#" and
    // the signed-in person's id.
    static QString cuentaDe(const SesionNas &sesion);

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void cambio();

private:
    void hacerAlcance();

    QPointer<SesionNas> m_sesion;
    QPointer<Preferencias> m_preferencias;
    // The NAS client stays alive while its scope sends through it.
    std::shared_ptr<ClienteNas> m_nas;
    AlcanceDocs *m_alcance = nullptr;
    FuenteDeMiniaturas *m_miniaturas = nullptr;
    bool m_completo = false;
};
